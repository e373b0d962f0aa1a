/*
 * Runs the first step of the hydraulic setup, where the regulation type decides which rows,
 * buttons and further pages are offered. Rows are built once, then shown or hidden by conditions
 * that read the pending type and the store again, so a change of type needs no rebuilding. Zone
 * edits live in the store's working copy between beginInstallation and endInstallation, while the
 * cascade settings and the resistor, grouping and backup answers are held in page fields.
 * Validation commits first, then sends the installation parameters and the zones.
 */
#include "pages/hydraulique/wizard.h"

#include "bloc/pac_values_bloc.h"
#include "pages/hydraulique/backup.h"
#include "pages/hydraulique/bus_termination.h"
#include "pages/hydraulique/cooling.h"
#include "pages/hydraulique/water_law_page.h"
#include "pages/hydraulique/zone_and_group.h"
#include "pages/installation/hysteresis.h"
#include "pages/kit/kit.h"
#include "pages/multi_zones/grouping.h"
#include "pages/multi_zones/power_split.h"
#include "pages/multi_zones/wiring_tables.h"
#include "services/services.h"

namespace kelvio {
namespace {

using namespace RegulationType;

// Indexed by the RegulationType value, so the order must match that enumeration; a new type needs
// its name at its own index.
constexpr std::array typeNames{"DIRECTE"_key,
                               "CASSE_PRESSION_BIZONE"_key,
                               "BALLON_TAMPON_BIZONE"_key,
                               "BALLON_TAMPON_MULTIZONE"_key,
                               "EXTERNE_BALLON"_key,
                               "ESCLAVE"_key};

constexpr int largestCascade = 8;

// Each list that the wizard may offer, as the heat pump has it.
const std::array<std::vector<int>, 3> typeOffers{
    {{TwoZoneModule},
     {BufferTwoZones, BufferMultiZone, ExternalBuffer},
     {Direct, BufferTwoZones, BufferMultiZone, ExternalBuffer, Slave}}};

}  // namespace

ConfigHydrauliqueStep1Page::ConfigHydrauliqueStep1Page(const Context& context)
    : Page(context, "CONFIGURATION_INSTALLATION"_key),
      cascade_(storedCascade(store())),
      appointActif_(store().sOption_PAC_III.TypeAppoint != BackupType::None),
      resistanceTerminaison_(isTerminated(store(), Bus::Cascade)),
      regroupement_(hasActiveGroup(store())),
      parameters_(services().writes, store().sParam_PAC_III) {
    beginInstallation(store());
    announce();
    // The store may change while the page is open, so the type is settled again on updates. The
    // resistor is reread just when the write of its record has been answered, which keeps a
    // pending choice on screen.
    onUpdate([this] {
        settleRegulationType(store());
        if (parameters_.answered()) resistanceTerminaison_ = isTerminated(store(), Bus::Cascade);
    });

    setContent(columns(leftColumn(), rightColumn()));
    setFooter(when(typeIs({BufferTwoZones}), warningLine("CIRCULATEURS_PILOTES"_key, Qt::AlignLeft)));

    onValidate([this] {
        // cascade_ is handed to the store here, so leaving without validating drops its edits. The
        // commit has to precede the sends.
        commitInstallation(store(), cascade_);
        announceAndSend<SC_INSTALL_PARAM>();
        send<SC_PARAM_ZX>();
        close();
    });
    // Bound to closing rather than to validating, so a dismissed wizard ends its working copy too.
    onClose([this] { endInstallation(store()); });
}

Value<bool> ConfigHydrauliqueStep1Page::typeIs(std::vector<int> types) const {
    // The list moves into the closure because the closure outlives this call; the type is read
    // again at each evaluation.
    return [this, types = std::move(types)] { return std::ranges::count(types, typeRegulation()) != 0; };
}

// One list for each offer, so that a list keeps its place while the heat pump's offer stays.
Controls ConfigHydrauliqueStep1Page::typeLists() {
    const Binding<int> type{[this] { return typeRegulation(); }, [this](int chosen) { changeType(chosen); }};
    Controls lists;
    for (const std::vector<int>& offer : typeOffers) {
        Items types;
        for (const int offered : offer) types.push_back({offered, typeNames[offered]});
        // The whole offer is compared, order included. One that matches no entry of typeOffers
        // shows no list, so a new offer must be added there.
        lists.push_back(when([this, offer] { return offeredRegulationTypes(store()) == offer; },
                             list("TYPE_REGULATION"_key, type, types)));
    }
    return lists;
}

Controls ConfigHydrauliqueStep1Page::leftColumn() {
    const Binding<bool> grouping{live(regroupement_), [this](bool grouped) { answerGrouping(grouped); }};
    const auto sharesPower = [this] { return hasTwoDirectZones(store()); };
    const Text law = "COURBE_LOI_DEAU"_key;

    Controls controls = typeLists();
    // The type lists come first, then the rows that depend on the type: with Slave pending, an
    // empty row and the tank hysteresis button follow the backup row.
    controls.insert(
        controls.end(),
        {
            detailRow("APPOINT_CHAUFFAGE"_key, live(appointActif_), [this] { redirectAppointChauffage(); }),
            when(typeIs({Direct}),
                 column({keepingPlace(sharesPower, button("REPARTITION_PUISSANCE_ZONES"_key,
                                                          opens<RepartitionPuissanceZonesPage>()))})),
            when(typeIs({BufferMultiZone}), yesNo("BALLON_MULTI_ZONES_REGROUPEMENT"_key, grouping, NoFirst)),
            when(typeIs({ExternalBuffer}),
                 button(law, opens<LoiDEauPage>(law, externalLaw, EmitterType::Radiator))),
            when(typeIs({Slave}), emptyRow()),
            when(typeIs({TwoZoneModule, BufferTwoZones, ExternalBuffer, Slave}),
                 waterHysteresis("HYSTERESIS_SONDE_BALLON"_key)),
            when([this] { return isTwoZoneType(typeRegulation()); }, zoneButtons()),
        });
    return controls;
}

Controls ConfigHydrauliqueStep1Page::rightColumn() {
    const auto leads = [this] { return leadsCascade(typeRegulation()); };
    const auto inCascade = [this, leads] {
        // A slave counts as in a cascade whatever nombrePac says. A leading type needs two pumps:
        // nombrePac 1 hides the resistor row, 2 shows it.
        return typeRegulation() == Slave || (leads() && cascade_.nombrePac > 1);
    };
    const auto zoneSwitch = [this](int zone) {
        return PacChoixZone::Zone{entryName(context(), zone),
                                  {[this, zone] { return isZoneChosen(store(), zone); },
                                   [this, zone](bool active) { chooseZone(store(), zone, active); }}};
    };
    const Length selectorHeight = &PacThemeSize::listSelectHeight;
    // It goes into a column of fixed height below, so its space stays taken while the warning is
    // hidden.
    Control* sameWater =
        when([this] { return hasTwoDirectZones(store()); }, warningText("BIZONE_REGIME_EAU"_key, 4));

    // With ExternalBuffer, either the resistor row or an empty row shows, depending on inCascade,
    // so the button beneath keeps its position.
    return {
        when(leads, list("NOMBRE_PAC"_key, cascade_.nombrePac, numberItems(1, largestCascade))),
        when(typeIs({Slave}),
             number("NUMERO_PAC"_key, cascade_.numeroPac, {.min = 2, .max = 4, .display = Display::Int})),
        when(typeIs({Direct, TwoZoneModule}),
             column({sameWater})->withMargins(spacings(3), 0)->withHeight(selectorHeight)),
        when(typeIs({Direct}), waterHysteresis("HYSTERESIS_SONDE_PRIMAIRE"_key)),
        when(typeIs({BufferMultiZone}),
             column({waterHysteresis("HYSTERESIS_SONDE_BALLON"_key),
                     when(live(regroupement_),
                          button("PARAMETRAGE_EAU_ZONES"_key, opens<MultiZonesGroupePage>())),
                     when([this] { return !regroupement_; },
                          button("PARAMETRAGE_ZONES_INDEPENDANTES"_key,
                                 opens<MultiZonesSoloPage>("PARAMETRAGE_ZONES"_key)))})),
        when([this] { return isTwoZoneType(typeRegulation()); },
             new PacChoixZone(zoneSwitch(0), zoneSwitch(1))),
        when(inCascade, terminationRow(*this, Bus::Cascade, resistanceTerminaison_)),
        when([this, inCascade] { return typeRegulation() == ExternalBuffer && !inCascade(); }, emptyRow()),
        when(typeIs({ExternalBuffer, Slave}),
             column({emptyRow(), button("PARAMETRES_COMPLEMENTAIRES"_key,
                                        opens<ParametresComplementairesInstallPage>())})),
    };
}

Control* ConfigHydrauliqueStep1Page::zoneButtons() {
    const auto zoneButton = [this](int zone) {
        // The button of an unchosen zone keeps its place, so zone 1 does not slide into the space
        // of zone 0.
        return keepingPlace([this, zone] { return isZoneChosen(store(), zone); },
                            button(entryName(context(), zone), opens<ConfigurationZonePage>(zone)));
    };
    return row({zoneButton(0), zoneButton(1)});
}

Control* ConfigHydrauliqueStep1Page::waterHysteresis(Key title) {
    return button(title, opens<HysteresisPage>(title, HysteresisOf::Water));
}

void ConfigHydrauliqueStep1Page::changeType(int type) {
    changeRegulationType(store(), type);
    // Worked out again after the change, because a backup chosen earlier may not be usable with
    // the new type. With no choice stored, 0 is used.
    appointActif_ = usableBackup(type, store().tempAppointChauffage.value_or(0)) != BackupType::None;
    announce();
}

void ConfigHydrauliqueStep1Page::answerGrouping(bool grouped) {
    regroupement_ = grouped;
    open<ParametrageRegroupementZonesPage>(grouped);
}

void ConfigHydrauliqueStep1Page::redirectAppointChauffage() {
    open<AppointChauffagePage>(typeRegulation(), [this](int backupType) {
        appointActif_ = backupType != BackupType::None;
        // Kept in the store so that changeType can test this choice against a later type.
        store().tempAppointChauffage = backupType;
    });
}

}  // namespace kelvio
