/*
 * Walks the user interface by taps in ten variants of model, platform and installation, and
 * compares the screens reached with those that the sources declare. install() sets up the heat
 * pump's values before the walk starts; expectation() then says for each screen whether it must,
 * must not or may have been reached. checkMenus() holds the tiles tapped on the way against a
 * table and asks expectation() again which tiles are due. A change to an installation therefore
 * usually touches both install() and expectation(). The declarations are read from src/pages by a
 * relative path, so the working directory matters.
 */
#include <QDirIterator>
#include <QRegularExpression>
#include <map>

#include "support/ui/walk.h"

namespace kelvio {
namespace {

using Names = std::set<QString>;

// Every concrete screen that the sources declare: the final classes that descend from Screen.
Names declaredScreens() {
    // Captures the class, an optional "final " and the first base: "class A final : public B"
    // gives A, "final " and B. A class declared in another form, such as one without a public
    // base, is not seen.
    const QRegularExpression declaration(R"(class\s+(\w+)\s+(final\s+)?:\s*public\s+(\w+))");
    // Keyed by the bare class name, so two classes of one name in different files would share an
    // entry.
    std::map<QString, QString> baseOf;
    Names finals;
    for (QDirIterator files("src/pages", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        for (const auto& match : declaration.globalMatch(QString(contentOf(files.next())))) {
            baseOf[match.captured(1)] = match.captured(3);
            if (!match.captured(2).isEmpty()) finals.insert(match.captured(1));
        }
    }
    // Chains are followed only after the last file has been read, because a class may come up
    // before the file that declares its base.
    Names screens;
    for (const QString& name : finals) {
        // Climbs from base to base. With A final on B, and B on Screen, the first turn finds B,
        // the second finds Screen and adds A. The chain ends at the first name that has no entry
        // in the map, and the contains() test keeps operator[] from adding empty ones.
        for (QString base = name; baseOf.contains(base); base = baseOf[base]) {
            if (baseOf[base] == "Screen") screens.insert(name);
        }
    }
    return screens;
}

// Each value has its own case in install(), and expectation() and the tile conditions below decide
// by it.
enum class Installation { TwoZonesOnABuffer, MultiZone, TwoDirectZones, ExternalRegulation };

// The list at the end of the file fills this by position, so the order of the fields matters.
struct Variant {
    int model;
    bool embedded;
    Installation installation;
};

// The demonstration's installation, with a backup for the hot water, changed as the installation asks.
void install(PacValues& pump, Installation installation) {
    pump.sMode_ECS_III.bUserAppointECS = 1;
    // A ground-source unit that cannot cool offers free cooling.
    if (pump.sModele_PAC_III.u8ModelePAC == Model::GroundSource) pump.sModele_PAC_III.bReversible = 0;
    switch (installation) {
        // Regulation and zones stay as they were given; only the dates behind the anode's check
        // change.
        case Installation::TwoZonesOnABuffer:
            // Commissioned long enough ago for the anode's check to be due.
            pump.sInstall_PAC_III.sDateMiseEnService = {.Year = 24, .Month = 1, .Date = 1};
            // expectation() relies on this case: VerificationAnodePage must show on the embedded
            // screen with this installation, and with no other.
            pump.sInstall_PAC_III.u5VerificationAnnuelle = 0;
            return;
        case Installation::MultiZone:
            pump.sParam_PAC_III.TypeRegul = RegulationType::BufferMultiZone;
            pump.sOption_PAC_III.sZone = 0b111;
            // Only a group can be ducted.
            pump.sParam_Zx_III[GroupEntry::A].TypeEmmetteur = EmitterType::Ducted;
            // The array holds groups as well as zones: this entry is group A, and entry 0 below is
            // a zone that gets attached to it. The group is made active so that the attachment has
            // something to refer to.
            pump.sParam_Zx_III[GroupEntry::A].bGroupeActif = 1;
            pump.sParam_Zx_III[0].RattachementCassette = Attachment::GroupA;
            return;
        case Installation::TwoDirectZones:
            pump.sParam_PAC_III.TypeRegul = RegulationType::Direct;
            pump.sOption_PAC_III.sZone = 0b11;
            return;
        case Installation::ExternalRegulation:
            pump.sParam_PAC_III.TypeRegul = RegulationType::ExternalBuffer;
            return;
    }
}

// Either asserts nothing: the screen may be reached or not, and no menu tile is demanded for it.
enum class Expected { Reached, NotReached, Either };

// For screens that depend on a plain condition; it demands absence as firmly as presence and does
// not give Either.
Expected reachedOnlyIf(bool condition) {
    return condition ? Expected::Reached : Expected::NotReached;
}

// Most screens are on every model and platform, in every installation. Those that an installation lacks
// may still be reached where the walk changes the installation by itself, in the hydraulic wizard.
Expected expectation(const QString& page, const Variant& variant) {
    using enum Installation;
    const int model = variant.model;
    const Installation installation = variant.installation;
    const bool hasMultiZoneWizard = installation != TwoDirectZones;  // one arrow of the wizard away
    // Built anew at each call, since the entries depend on the variant. For a Torix on the
    // desktop, PumpDownPage must be reached and RedimensionPage must not. ModeRafraichissementPage
    // has three outcomes: a Vesko with two direct zones gives Either, as its wizard is not sure to
    // be passed.
    const std::map<QString, Expected> special{
        {"InfosSystemePage", reachedOnlyIf(model != Model::Solvara)},
        {"InfosSystemeSolvaraPage", reachedOnlyIf(model == Model::Solvara)},
        {"ModeCommandeSolvaraPage", reachedOnlyIf(model == Model::Solvara)},
        {"ConfigSolvaraPage", reachedOnlyIf(model == Model::Solvara)},
        {"ConfigSolvaraNumeroSeriePage", reachedOnlyIf(model == Model::Solvara)},
        {"ConfigUsineChoixFluidePage", reachedOnlyIf(model != Model::Solvara)},
        {"ConfigAdditionnellePage", reachedOnlyIf(model != Model::Solvara)},
        {"ModeCommandePage", reachedOnlyIf(model == Model::Telnor || model == Model::Vesko)},
        {"PumpDownPage", reachedOnlyIf(model == Model::Torix)},
        {"ParamDegivrePage", reachedOnlyIf(model == Model::Torix)},
        {"ModeSilencePage", reachedOnlyIf(model == Model::Torix)},
        {"ConfigTorixPage", reachedOnlyIf(model == Model::Torix)},
        {"ParamFreeCoolGeoPage", reachedOnlyIf(model == Model::GroundSource)},
        {"ParamCaptagePage", reachedOnlyIf(model == Model::GroundSource)},
        {"ConfigQuorvisPage", reachedOnlyIf(model == Model::GroundSource)},
        // Opened from the multi-zone screens alone; the walk's ground-source unit cannot cool.
        {"ModeRafraichissementPage", model == Model::GroundSource ? Expected::NotReached
                                     : hasMultiZoneWizard         ? Expected::Reached
                                                                  : Expected::Either},
        {"RedemarrageIHMPage", reachedOnlyIf(variant.embedded)},
        {"RedimensionPage", reachedOnlyIf(variant.embedded)},
        {"LuminositePage", reachedOnlyIf(variant.embedded)},
        {"VerificationAnodePage", reachedOnlyIf(variant.embedded && installation == TwoZonesOnABuffer)},
        {"DirectLinkDialog", reachedOnlyIf(!variant.embedded)},
        {"ConnexionEthernetUsinePage", reachedOnlyIf(!variant.embedded)},
        {"RecordConfigPage", reachedOnlyIf(!variant.embedded)},
        {"RecordLogfilePage", reachedOnlyIf(!variant.embedded)},
        {"MultiZonesPage", installation == MultiZone ? Expected::Reached : Expected::Either},
        {"DebitAirPage", installation == MultiZone ? Expected::Reached : Expected::Either},
        {"GestionRegistrePage", installation == MultiZone ? Expected::Reached : Expected::Either},
        {"RepartitionPuissanceZonesPage",
         installation == TwoDirectZones ? Expected::Reached : Expected::Either},
        {"ParametresComplementairesInstallPage",
         installation == ExternalRegulation ? Expected::Reached : Expected::Either},
        {"ConfigurationZonePage", installation == TwoZonesOnABuffer || installation == TwoDirectZones
                                      ? Expected::Reached
                                      : Expected::Either},
        {"ParametresComplementairesZonePage",
         installation == TwoZonesOnABuffer || installation == TwoDirectZones ? Expected::Reached
                                                                             : Expected::Either},
    };
    // These eight screens share one rule, so they are kept out of the map. The list is asked first
    // and would win over an entry of the same name.
    for (const char* multiZone :
         {"ConfigZonePage", "GestionCirculateurPage", "GroupeDeauPage", "MultiZonesGroupePage",
          "MultiZonesSoloPage", "ParametrageRegroupementZonesPage", "ParametresComplementairesPage",
          "WarningDialog"}) {
        if (page == multiZone) return hasMultiZoneWizard ? Expected::Reached : Expected::Either;
    }
    // A screen without an entry must be reached in every variant. A new one is thus held to that
    // until it gets a rule of its own.
    const auto found = special.find(page);
    return found == special.end() ? Expected::Reached : found->second;
}

// What each tile of the menus opens. Where a menu is given a screen that the variant lacks, the tile is
// absent; the protected levels open behind their keypad.
struct MenuTile {
    // The class name of the screen that holds the tile, as the walk reports it.
    const char* menu;
    // Goes through walk.words() before it is compared with the text of a tapped tile.
    const char* tile;
    // Also the name that expectation() is asked about, so it has to be spelt like the class.
    const char* page;
    // Where this is null, the expectation for the page and the menu having been reached decide
    // alone.
    bool (*shown)(const Variant&) = nullptr;  // for a tile that the screen's own presence does not tell
};

// The login screen is expected in every variant, so its presence cannot tell whether the tile that
// leads back to it is due.
bool onTheDesktop(const Variant& variant) {
    return !variant.embedded;
}

// ProgrammationPage has no entry in expectation() and so counts as reached on every model, while
// its tile is demanded of a Torix only.
bool onATorix(const Variant& variant) {
    return variant.model == Model::Torix;
}

// ZonePage is likewise expected everywhere. Without this condition the multi-zone installation
// would be asked for separate zone tiles.
bool withZoneTiles(const Variant& variant) {
    return variant.installation == Installation::TwoZonesOnABuffer ||
           variant.installation == Installation::TwoDirectZones;
}

// Under external regulation another tile takes the place of the zone tiles and opens the same
// ZonePage.
bool withExternalRegulation(const Variant& variant) {
    return variant.installation == Installation::ExternalRegulation;
}

// A tile may have several rows: INFOS opens one screen on a Solvara and another on the other
// models. A tap is right if it matches any one of its rows, and the row that is due for the
// variant must be among those found. Taps on a screen that has no rows here are not judged.
constexpr MenuTile menuTiles[]{
    // The zone tiles bear the names of the demonstration's zones; many zones share one tile, which cycles.
    {"MyHomePage", "Salon", "ZonePage", withZoneTiles},
    {"MyHomePage", "Chambres", "ZonePage", withZoneTiles},
    {"MyHomePage", "Salon", "MultiZonesPage"},
    {"MyHomePage", "T_C_EAU", "ZonePage", withExternalRegulation},
    {"MyHomePage", "CHAUFFE_EAU", "ChauffeEau"},
    {"MyHomePage", "PISCINE", "Piscine"},
    {"MyHomePage", "MARCHE", "ConfirmStopPACPage"},
    {"ConfigurationPage", "PARAMETRES", "ParametresPage"},
    {"ConfigurationPage", "VACANCES", "VacancesPage"},
    {"ConfigurationPage", "SECOURS", "SecoursPage"},
    {"ConfigurationPage", "USINE", "CUsineIIIPage"},
    {"ConfigurationPage", "DISCONNECT_USB_CARD", "LoginPage", onTheDesktop},
    {"ConfigurationPage", "MAINTENANCE", "MaintenancePage"},
    {"ConfigurationPage", "INFOS", "InfosSystemePage"},
    {"ConfigurationPage", "INFOS", "InfosSystemeSolvaraPage"},
    {"ConfigurationPage", "CONSO", "ConsommationPage"},
    {"ConfigurationPage", "HISTORIQUE", "HistoriquePage"},
    {"ConfigurationPage", "INSTALLATION", "CInstallationIIIPage"},
    {"ParametresPage", "REDIMENSIONNEMENT", "RedimensionPage"},
    {"ParametresPage", "LANGUE", "Langue"},
    {"ParametresPage", "DATE_HEURE", "Date"},
    {"ParametresPage", "LUMINOSITE", "LuminositePage"},
    {"ParametresPage", "COMPTE_CLIENT", "AccesDistantPage"},
    {"SecoursPage", "SECOURS_PAC", "SecoursPACPage"},
    {"SecoursPage", "SECOURS_ECS", "SecoursECSPage"},
    {"CInstallationIIIPage", "CONFIG_INSTALL_HYDRO", "ConfigHydrauliqueStep1Page"},
    {"CInstallationIIIPage", "PARAM_FREE_COOL_GEO", "ParamFreeCoolGeoPage"},
    {"CInstallationIIIPage", "PARAMETRES_PRIMAIRE", "ParamPrimairePage"},
    {"CInstallationIIIPage", "PARAM_CAPTAGE", "ParamCaptagePage"},
    {"CInstallationIIIPage", "PARAMETRES_AVANCES", "ParamAvanceePage"},
    {"CInstallationIIIPage", "MODE_CHAUFFE_EAU", "ConfigChauffeEauPage"},
    {"CInstallationIIIPage", "RAZ_CONFIG", "RAZInstallationPage"},
    {"CInstallationIIIPage", "CONFIGURATION_IN_OUT", "ConfigCarteREGPage"},
    {"CInstallationIIIPage", "MODE_PISCINE", "ConfigPiscinePage"},
    {"CInstallationIIIPage", "CHAUFFE_DALLE", "ParamDallePage"},
    {"CInstallationIIIPage", "WATTMETRE", "ParamWattPage"},
    {"CInstallationIIIPage", "MODIF_ACCES_CODE", "ModifCodeInstallPage"},
    {"ParamAvanceePage", "GESTION_V3V", "ParamAvV3VPage"},
    {"ParamAvanceePage", "MENU_SPECIAL", "GestionLogoPage"},
    {"ParamAvanceePage", "REGUL_AVANCEE", "RegulAvanceePage"},
    {"ParamAvanceePage", "PROG_SILENCIEUX", "ProgrammationPage", onATorix},
    {"ParamAvanceePage", "DEGIVRAGE_LIAISON", "ParamDegivrePage"},
    {"ParamAvanceePage", "MODE_SILENCIEUX", "ModeSilencePage"},
    {"ParamAvanceePage", "REDUC_PW", "ParamReducPWPage"},
    {"ParamAvanceePage", "CONFIGURATION_MODBUS", "ResistanceTerminaisonModbusPage"},
    {"MaintenancePage", "TEST_PAC", "TestPacPage"},
    {"MaintenancePage", "HISTORIQUE_DEFAUT", "HistoriqueDefautsPage"},
    {"MaintenancePage", "FONCTION_AVANCEE", "FonctionAvanceePage"},
    {"MaintenancePage", "TEST_COMPOSANTS", "TestComposantPage"},
    {"MaintenancePage", "DEROGATION_PRESSION", "DerogationPressionPage"},
    {"MaintenancePage", "VARIABLES_SYSTEME", "VariablesSystemePage"},
    {"MaintenancePage", "RAZ_HISTO_ERREUR", "RazHistoErreurPage"},
    {"MaintenancePage", "SHUNT_TEMPO", "ShuntTempoPage"},
    {"MaintenancePage", "SYNOPTIQUE", "SynoptiquePage"},
    {"MaintenancePage", "REDEMARRAGE_PAC", "RedemarragePACPage"},
    {"MaintenancePage", "REDEMARRAGE_IHM", "RedemarrageIHMPage"},
    {"MaintenancePage", "MODIF_ACCES_CODE", "ModifCodeMaintPage"},
    {"FonctionAvanceePage", "FREQUENCE_HISTO", "FrequenceHistoPage"},
    {"FonctionAvanceePage", "PUMP_DOWN", "PumpDownPage"},
    {"FonctionAvanceePage", "MODE_COMMANDE", "ModeCommandePage"},
    {"FonctionAvanceePage", "MODE_COMMANDE", "ModeCommandeSolvaraPage"},
    {"CUsineIIIPage", "CONFIGURATION_USINE", "ConfigUsineChoixModelePage"},
    {"CUsineIIIPage", "HISTORIQUE_DEFAUT", "HistoriqueDefautsPage"},
    {"CUsineIIIPage", "PARAMETRES_AVANCES", "ParametresAvancesUsinePage"},
    {"CUsineIIIPage", "INSTALLATION", "CInstallationIIIPage"},
    {"CUsineIIIPage", "TEST_COMPOSANTS", "TestComposantPage"},
    {"CUsineIIIPage", "HISTORIQUE", "HistoriquePage"},
    {"CUsineIIIPage", "SYNOPTIQUE", "SynoptiquePage"},
    {"CUsineIIIPage", "MAINTENANCE", "MaintenancePage"},
    {"CUsineIIIPage", "VARIABLES_SYSTEME", "VariablesSystemePage"},
    {"CUsineIIIPage", "RAZ_CONFIG_USINE", "RAZUsinePage"},
    {"CUsineIIIPage", "RAZ_CODE_INSTALL", "RAZCodeInstallPage"},
    {"CUsineIIIPage", "RAZ_CODE_MAINTENANCE", "RAZCodeMaintenancePage"},
    {"CUsineIIIPage", "TEST_PAC", "TestPacPage"},
    {"ParametresAvancesUsinePage", "RAZ_LOG_ETHERNET", "RAZLogEthernetPage"},
    {"ParametresAvancesUsinePage", "RAZ_ENERGY", "RazEnergyPage"},
    {"ParametresAvancesUsinePage", "CONFIG_SOLVARA", "ConfigSolvaraPage"},
    {"ParametresAvancesUsinePage", "RAZ_SOFT_EN_FLASH", "RAZSoftFlashPage"},
    {"ParametresAvancesUsinePage", "RECORD_CONFIG", "RecordConfigPage"},
    {"ParametresAvancesUsinePage", "CONNEXION_ETHERNET_USINE", "ConnexionEthernetUsinePage"},
    {"ParametresAvancesUsinePage", "REDEMARRAGE_PAC", "RedemarragePACPage"},
    {"ParametresAvancesUsinePage", "RECORD_LOGFILE", "RecordLogfilePage"},
};

// Every tile of a menu opens its own screen, and every tile that the variant has is there.
void checkMenus(Walk& walk, const Variant& variant) {
    // A set, as the walk may tap the same tile more than once.
    std::set<std::tuple<QString, QString, QString>> found;
    for (const Walk::TileTap& tapped : walk.tileTaps) {
        // Each flag narrows the one before: the screen has rows, one of them bears the tile's
        // words, and such a row names the screen that opened. If CONSO opened HistoriquePage, the
        // first two would be true and the last false.
        bool inMenu = false, known = false, right = false;
        for (const MenuTile& entry : menuTiles) {
            if (tapped.screen != entry.menu) continue;
            inMenu = true;
            if (tapped.tile != walk.words(entry.tile)) continue;
            known = true;
            if (tapped.opened != entry.page) continue;
            right = true;
            // Stores the row's own key instead of the words on the tile, so that the lookup below
            // can compare rows directly. The loop goes on, as further rows may fit.
            found.insert({entry.menu, entry.tile, entry.page});
        }
        const std::string tile = ("the tile " + tapped.tile + " of " + tapped.screen).toStdString();
        // Applies only to menus in the table. An unknown tile fails here and passes the next
        // check, so it is reported once.
        EXPECT_TRUE(!inMenu || known) << tile << " is none of that menu's";
        EXPECT_TRUE(!known || right) << tile << " opens "
                                     << (tapped.opened.isEmpty() ? "nothing" : tapped.opened.toStdString());
    }
    for (const MenuTile& entry : menuTiles) {
        // Three things make a row due: its page must be reached in this variant, its own condition
        // holds if it has one, and the walk came to the menu. The last keeps a menu that was not
        // reached from adding a failure for each of its tiles. REDIMENSIONNEMENT, for example, is
        // due on the embedded screen only, as its page is expected nowhere else.
        const bool due = expectation(entry.page, variant) == Expected::Reached &&
                         (!entry.shown || entry.shown(variant)) && walk.reached.contains(entry.menu);
        EXPECT_TRUE(!due || found.contains({entry.menu, entry.tile, entry.page}))
            << entry.menu << " never shows its tile " << entry.tile << ", to " << entry.page;
    }
}

// Holds no state; it only carries the variant to the test.
class EveryScreen : public testing::TestWithParam<Variant> {};

TEST_P(EveryScreen, IsReachedFromTheLoginScreenByTapsAlone) {
    // Declared before the walk, whose arrange function refers to it, so that it outlives the walk.
    const Variant variant = GetParam();
    Walk walk({.model = variant.model,
               .arrange = [&variant](PacValues& pump) { install(pump, variant.installation); },
               .embedded = variant.embedded});
    walk.run();
    // These checks do not stop the test, so one run lists the walk's faults, the wrong tiles and
    // the missing screens together.
    for (const QString& fault : walk.faults) ADD_FAILURE() << fault.toStdString();
    checkMenus(walk, variant);

    const Names declared = declaredScreens();
    // Guards the loop below: if the folder were not found or the pattern matched nothing, there
    // would be no screen to check and the test would pass.
    EXPECT_GT(declared.size(), 100u);
    for (const QString& page : declared) {
        const Expected expected = expectation(page, variant);
        // Either takes neither branch.
        if (expected == Expected::Reached) {
            EXPECT_TRUE(walk.reached.contains(page)) << page.toStdString() << " is never reached";
        } else if (expected == Expected::NotReached) {
            EXPECT_FALSE(walk.reached.contains(page)) << page.toStdString() << " is reached";
        }
    }
    // The opposite direction: a screen that was reached but is not among the final classes under
    // src/pages, for instance because its declaration lacks "final", fails here.
    for (const QString& page : walk.reached) {
        EXPECT_TRUE(declared.contains(page))
            << page.toStdString() << " is no screen that the sources declare";
    }
}

// Each model on both platforms, and each installation on both.
INSTANTIATE_TEST_SUITE_P(, EveryScreen,
                         testing::ValuesIn(std::vector<Variant>{
                             {Model::Torix, false, Installation::TwoZonesOnABuffer},
                             {Model::Telnor, false, Installation::MultiZone},
                             {Model::Vesko, false, Installation::TwoDirectZones},
                             {Model::GroundSource, false, Installation::ExternalRegulation},
                             {Model::Solvara, false, Installation::TwoZonesOnABuffer},
                             {Model::Torix, true, Installation::MultiZone},
                             {Model::Telnor, true, Installation::TwoDirectZones},
                             {Model::Vesko, true, Installation::ExternalRegulation},
                             {Model::GroundSource, true, Installation::TwoZonesOnABuffer},
                             {Model::Solvara, true, Installation::MultiZone}}),
                         [](const auto& info) {
                             // GoogleTest demands unique names of letters, digits and underscores.
                             // Model and platform suffice because each pair occurs once in the
                             // list; a second installation for the same pair would need its name
                             // in here too.
                             return "Model" + std::to_string(info.param.model) +
                                    (info.param.embedded ? "Embedded" : "Desktop");
                         });

}  // namespace
}  // namespace kelvio
