/*
 * Builds the rows of the information sheets from the heat pump's records. generalSheet and
 * solvaraSheet each put together a whole sheet from the small row functions, and share
 * installationBlock, versionBlock and networkBlock. Labels go in as keys that are translated when
 * shown, while numbers, serial numbers and versions go in as literals. An emitter or source row
 * that does not apply comes back as an empty Line and still keeps its place in the block. The
 * store is only read.
 */
#include "rules/system_info.h"

#include <QStringList>

#include "paccom/pac_values.h"
#include "rules/format.h"
#include "rules/model_names.h"

namespace kelvio::system_info {
namespace {

// nameOfCode picks from these tables by a code in the records, so the order of the entries carries
// meaning.
constexpr std::array regulationKeys{
    "DIRECTE", "INTERNE", "BALLON_TAMPON_BIZONE", "BALLON_TAMPON_MULTIZONE", "EXTERNE_BALLON", "ESCLAVE"};
constexpr std::array emitterKeys{"PLANCHER", "VENTILO_CONVECT", "RADIATEUR"};
constexpr std::array sourceKeys{"CAPTEUR", "NAPPE_DIRECTE", "NAPPE_BARRAGE"};
// The trailing space separates the prefix from the power, which getValeurmodele appends directly.
constexpr std::array compressorPrefixes{"Mo ", "Bi "};

// Each family has its own pattern. With a power of 12 and a three-phase supply, a Torix reads "12
// KW - 3~"; a reversible ground-source unit with a soft starter reads "12 3~D R" after its
// compressor prefix. A model without a case here gives an empty string.
QString getValeurmodele(const PacValues& store) {
    const auto& model = store.sModele_PAC_III;
    const QString power = decimal(model.u8PwPac);
    const QString supply = model.bSupply == Supply::ThreePhase ? "3~" : "1~";
    switch (model.u8ModelePAC) {
        case Model::Torix: return power + " KW - " + supply;
        case Model::Telnor:
        case Model::Vesko: return outdoorUnitName(store);
        case Model::GroundSource:
            return nameOfCode(model.nbCompresseur, compressorPrefixes) + power + " " + supply +
                   (model.bDemarreurProgressif ? "D" : "") + (model.bReversible ? " R" : "");
        default: return {};
    }
}

QString getMiseEnService(const S_DATE& date) {
    // A day of 0 means that no date is stored, and the row then has no value. Otherwise day 5,
    // month 3, year 21 gives "05/03/2021": the record holds the year without its century.
    if (date.Date < 1) return {};
    return twoDigits(date.Date) + "/" + twoDigits(date.Month) + "/20" + twoDigits(date.Year);
}

// The sheets describe the emitters only where no zone exists beyond the first two.
Line emitterLine(const PacValues& store, int zone) {
    // sZone has one bit per zone. Any bit above the lowest two makes the mask exceed 0b11 and
    // empties both rows; with 0b10, zone 0 gives an empty row and zone 1 a filled one.
    const int zones = store.sOption_PAC_III.sZone;
    if (zones > 0b11 || !(zones >> zone & 1)) return {};

    const Key label = zone == 0 ? "EMETTEUR_ZONE_1"_key : "EMETTEUR_ZONE_2"_key;
    // From BufferMultiZone upwards in the enumeration the row keeps its label but names no
    // emitter, so this test depends on the order of RegulationType.
    if (store.sParam_PAC_III.TypeRegul >= RegulationType::BufferMultiZone) return {label};
    return {label, Text::key(nameOfCode(store.sParam_Zx_III[zone].TypeEmmetteur, emitterKeys))};
}

// The rows that tell the machine apart, then those of the water circuit.
Block installationBlock(Block machine, const PacValues& store) {
    // These four rows are always appended, even when an emitter row is empty. `machine` is a copy,
    // so the caller's block does not change.
    const Block circuit{
        {"TYPE_REGUL"_key, Text::key(nameOfCode(store.sParam_PAC_III.TypeRegul, regulationKeys))},
        emitterLine(store, 0),
        emitterLine(store, 1),
        {"MISE_EN_SERVICE"_key, getMiseEnService(store.sInstall_PAC_III.sDateMiseEnService)},
    };
    machine.insert(machine.end(), circuit.begin(), circuit.end());
    return machine;
}

// The model is a parameter because solvaraSheet passes Model::Solvara outright instead of reading
// it from the record.
Line rangeLine(int model, const Identity& identity) {
    return {"GAMME"_key, getValeurGamme(model, identity.kelvioBrand)};
}

Line serialLine(const PacValues& store) {
    return {"NUM_SERIE"_key, shownText(store.sInstall_PAC_III.auc8Serial_Number_PAC)};
}

Line sourceLine(const PacValues& store) {
    if (store.sModele_PAC_III.u8ModelePAC != Model::GroundSource) return {};
    return {"TYPE_CAPTEUR"_key, Text::key(nameOfCode(store.sConfig_PAC_III.TypeCaptage, sourceKeys))};
}

Line modbusLine(const S_PARAM_ETHER_MODBUS& link) {
    return {"MODBUS_COM"_key, decimal(link.adresse) + " " + modbusLinkName(link.speed)};
}

Line refrigerantLine(const S_MODELE_PAC& model) {
    // A Torix always counts as having two circuits, a ground-source unit only with two
    // compressors. Gaz_C2 is left unread for the others.
    const bool twoCircuits = model.u8ModelePAC == Model::Torix || (model.u8ModelePAC == Model::GroundSource &&
                                                                   model.nbCompresseur == Compressors::Two);
    const QString first = nameOfCode(model.Gaz_C1, refrigerantNames);
    if (!twoCircuits) return {"FLUIDE_C1"_key, first};
    return {Text("FLUIDE_C1"_key) + "C2"_key, first + " / " + nameOfCode(model.Gaz_C2, refrigerantNames)};
}

Block outdoorUnitBlock(const S_MODELE_UE& unit, int number) {
    // The suffix is itself a Text, so "UE" follows the language while the number stays literal.
    // Without translations, the first label for unit 2 reads "NUM_SERIE UE 2".
    const Text ofUnit = Text(" ") + "UE"_key + " " + decimal(number);
    return {
        {"NUM_SERIE"_key + ofUnit, shownText(unit.auc8Serial_Number_UE)},
        {"MODELE"_key + ofUnit, solvaraUnitName(unit)},
        {"FLUIDE"_key + ofUnit, solvaraRefrigerant},
    };
}

enum class Boards { All, Solvara };

// A SOLVARA has no fan board and no power board.
Block versionBlock(const S_PARAM_ETHER_SOFT& soft, const Identity& identity, Boards boards) {
    // The rows refer to the versions inside `soft` and live only for this call; their order is the
    // order on the sheet.
    const struct {
        Key label;
        const ByteText<8>& version;
        bool inSolvara;
    } rows[] = {
        {"ETHER"_key, soft.Soft_ETH, true},    {"REG"_key, soft.Soft_REG, true},
        {"FRIGO"_key, soft.Soft_FRI, true},    {"FAN"_key, soft.Soft_FAN, false},
        {"MZ"_key, soft.Soft_MZ, true},        {"PW"_key, soft.Soft_RF, false},
        {"Soft ECS"_key, soft.Soft_ECS, true},
    };
    // The screen's version comes from the identity noted when the sheet opened, not from Soft_IHM.
    // With it, Boards::All gives eight rows and Boards::Solvara six.
    Block block{{"IHM"_key, identity.screenVersion}};
    for (const auto& row : rows) {
        if (boards == Boards::All || row.inSolvara) block.push_back({row.label, shownText(row.version)});
    }
    return block;
}

QString dotted(std::span<const std::uint8_t> address) {
    QStringList numbers;
    // Widening to int makes each byte a number rather than a character.
    for (const int byte : address) numbers << decimal(byte);
    return numbers.join('.');
}

Block networkBlock(const S_CYC_ETHER& board, const QString& mac) {
    return {
        {"ADRESSE_WIP"_key, dotted(board.wip)},
        {"ADRESSE_IP"_key, dotted(board.ip)},
        {"ADRESSE_MAC"_key, mac},
    };
}

}  // namespace

QString getVersionSoft(const S_PARAM_ETHER_SOFT& boards, QString programVersion, bool embedded) {
    // On a desktop, replace() edits programVersion in place. It is taken by value so that the
    // caller's string stays as it was.
    if (embedded) return programVersion;
    return shownText(boards.Soft_IHM) + " (" + programVersion.replace("IH", "AP") + ")";
}

QString macAddress(const S_PARAM_ETHER_SOFT& boards) {
    QStringList pairs;
    // Padding keeps two digits per byte: 10 becomes "a", then "0a", and "0A" once the joined text
    // is put in capitals.
    for (const int byte : boards.MacAdress) pairs << QString::number(byte, 16).rightJustified(2, '0');
    return pairs.join(':').toUpper();
}

Sheet generalSheet(const PacValues& store, const Identity& identity) {
    const auto& model = store.sModele_PAC_III;
    // Two installation blocks result: the machine with its water circuit, then the serial number,
    // source, Modbus link and refrigerant.
    const Block machine{rangeLine(model.u8ModelePAC, identity), {"MODELE"_key, getValeurmodele(store)}};
    const Block details{serialLine(store), sourceLine(store), modbusLine(store.sParamModbus),
                        refrigerantLine(model)};
    Sheet sheet{
        .installation = {installationBlock(machine, store), details},
        .versions = versionBlock(store.sParamSoft, identity, Boards::All),
        .network = networkBlock(store.sCyclEtherIHM, identity.macAddress),
    };
    // An empty row closes the block.
    sheet.network.emplace_back();
    return sheet;
}

Sheet solvaraSheet(const PacValues& store, const Identity& identity) {
    // Here the serial number stands where the general sheet has the model, and the Modbus row
    // joins the same block. Models and refrigerants follow per outdoor unit.
    Block configuration = installationBlock({rangeLine(Model::Solvara, identity), serialLine(store)}, store);
    configuration.push_back(modbusLine(store.sParamModbus));
    Sheet sheet{
        .installation = {configuration},
        .versions = versionBlock(store.sParamSoft, identity, Boards::Solvara),
        .network = networkBlock(store.sCyclEtherIHM, macAddress(store.sParamSoft)),
    };

    const auto& cascade = store.sParam_PAC_III;
    // The master counts as a unit beside its slaves: numEsclave at 2 gives three blocks, UE 1 to
    // UE 3. The cap keeps the index below outdoorUnitCount, and without a cascade there is a
    // single block.
    const int units = cascade.bGestionCascade ? std::min(cascade.numEsclave + 1, outdoorUnitCount) : 1;
    for (int unit = 0; unit < units; ++unit)
        sheet.installation.push_back(outdoorUnitBlock(store.sConfigSolvara[unit].sModeleUE, unit + 1));
    return sheet;
}

}  // namespace kelvio::system_info
