#include <QDirIterator>
#include <QRegularExpression>
#include <deque>
#include <map>
#include <set>

#include "bloc/device_connection_bloc.h"
#include "platform/build_settings.h"
#include "support/ui/app.h"
#include "widgets/keyboards.h"

namespace kelvio {
namespace {

using Names = std::set<QString>;

// Every concrete screen that the sources declare: the final classes that descend from Screen.
Names declaredScreens() {
    const QRegularExpression declaration(R"(class\s+(\w+)\s+(final\s+)?:\s*public\s+(\w+))");
    std::map<QString, QString> baseOf;
    Names finals;
    for (QDirIterator files("src/pages", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        for (const auto& match : declaration.globalMatch(QString(contentOf(files.next())))) {
            baseOf[match.captured(1)] = match.captured(3);
            if (!match.captured(2).isEmpty()) finals.insert(match.captured(1));
        }
    }
    Names screens;
    for (const QString& name : finals) {
        for (QString base = name; baseOf.contains(base); base = baseOf[base]) {
            if (baseOf[base] == "Screen") screens.insert(name);
        }
    }
    return screens;
}

enum class Installation { TwoZonesOnABuffer, MultiZone, TwoDirectZones, ExternalRegulation };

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
        case Installation::TwoZonesOnABuffer:
            // Commissioned long enough ago for the anode's check to be due.
            pump.sInstall_PAC_III.sDateMiseEnService = {.Year = 24, .Month = 1, .Date = 1};
            pump.sInstall_PAC_III.u5VerificationAnnuelle = 0;
            return;
        case Installation::MultiZone:
            pump.sParam_PAC_III.TypeRegul = RegulationType::BufferMultiZone;
            pump.sOption_PAC_III.sZone = 0b111;
            // Only a group can be ducted.
            pump.sParam_Zx_III[GroupEntry::A].TypeEmmetteur = EmitterType::Ducted;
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

enum class Expected { Reached, NotReached, Either };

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
    for (const char* multiZone :
         {"ConfigZonePage", "GestionCirculateurPage", "GroupeDeauPage", "MultiZonesGroupePage",
          "MultiZonesSoloPage", "ParametrageRegroupementZonesPage", "ParametresComplementairesPage",
          "WarningDialog"}) {
        if (page == multiZone) return hasMultiZoneWizard ? Expected::Reached : Expected::Either;
    }
    const auto found = special.find(page);
    return found == special.end() ? Expected::Reached : found->second;
}

// What each tile of the menus opens. Where a menu is given a screen that the variant lacks, the tile is
// absent; the protected levels open behind their keypad.
struct MenuTile {
    const char* menu;
    const char* tile;
    const char* page;
    bool (*shown)(const Variant&) = nullptr;  // for a tile that the screen's own presence does not tell
};

bool onTheDesktop(const Variant& variant) {
    return !variant.embedded;
}

bool onATorix(const Variant& variant) {
    return variant.model == Model::Torix;
}

constexpr MenuTile menuTiles[]{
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

// One tap: the control with that accessible name, the nth of them on the screen.
struct Step {
    QString name;
    int nth;
    bool descends = false;  // what it opens is the next screen of the way; otherwise that is closed again
};

// A screen as the walk first reached it: every tap since the home screen, in the state of the first arrival.
struct Place {
    std::vector<Step> steps;
    QString page;
};

// Taps its way through every screen of the program, breadth first, from the home screen. Each screen is
// explored from the heat pump's state at the first arrival on the home screen, with the taps that led to it.
class Walk {
public:
    explicit Walk(const Variant& variant)
        : variant_(variant),
          app_({.model = variant.model,
                .arrange = [installation =
                                variant.installation](PacValues& pump) { install(pump, installation); },
                .embedded = variant.embedded}) {}

    void run() {
        // Smaller, for speed: the walk reads names, not pictures.
        app_.resize({480, 272});
        note(app_.top());
        logIn();
        pristine_ = {app_.store(), app_.controller()};
        places_.push_back({{}, "MyHomePage"});
        explored_.insert("MyHomePage:" + offer());
        while (!places_.empty()) {
            const Place place = places_.front();
            places_.pop_front();
            explore(place);
        }
    }

    // Every tile of a menu opens its own screen, and every tile that the variant has is there.
    void checkMenus() {
        std::set<std::tuple<QString, QString, QString>> found;
        for (const Tapped& tapped : tiles_) {
            bool inMenu = false, known = false, right = false;
            for (const MenuTile& entry : menuTiles) {
                if (tapped.screen != entry.menu) continue;
                inMenu = true;
                if (tapped.tile != app_.words(entry.tile)) continue;
                known = true;
                if (tapped.opened != entry.page) continue;
                right = true;
                found.insert({entry.menu, entry.tile, entry.page});
            }
            const QString tile = "the tile " + tapped.tile + " of " + tapped.screen;
            if (inMenu && !known) faults << tile + " is none of that menu's";
            if (known && !right)
                faults << tile + " opens " + (tapped.opened.isEmpty() ? "nothing" : tapped.opened);
        }
        for (const MenuTile& entry : menuTiles) {
            const bool due = expectation(entry.page, variant_) == Expected::Reached &&
                             (!entry.shown || entry.shown(variant_));
            if (due && reached.contains(entry.menu) &&
                !found.contains({entry.menu, entry.tile, entry.page})) {
                faults
                    << QString("%1 never shows its tile %2, to %3").arg(entry.menu, entry.tile, entry.page);
            }
        }
    }

    Names reached;
    QStringList faults;

private:
    using Key = std::pair<QString, int>;

    // Each control once from the state of the arrival; then each control that changed the screen in place
    // again, followed by the validate button or by any control that it brought into view.
    void explore(const Place& place) {
        at_ = nullptr;
        if (!goTo(place)) return;
        std::vector<Step> arrival = choices();
        std::set<Key> offered;
        for (const Step& step : arrival) offered.insert({step.name, step.nth});
        std::vector<Step> inPlace;
        for (const Step& step : arrival) {
            if (!isAt() && !goTo(place)) return;
            if (!has(step)) continue;
            const QStringList before = looks();
            if (!attempt(place, step) && isAt() && looks() != before) inPlace.push_back(step);
            if (isAt() && looks() != before) at_ = nullptr;
        }
        const QString validate = app_.words("VALIDER");
        for (const Step& first : inPlace) {
            std::vector<Step> next;
            for (int round = 0; round == 0 || !next.empty(); ++round) {
                if (!goTo(place)) return;
                if (!has(first)) break;
                take(place, first);
                if (!isAt()) break;
                if (round == 0) {
                    for (const Step& step : choices()) {
                        const bool shown = !offered.contains({step.name, step.nth});
                        if (shown || (step.name == validate && step.name != first.name)) next.push_back(step);
                    }
                    if (next.empty()) break;
                }
                const Step step = next.back();
                next.pop_back();
                if (has(step)) attempt(place, step);
            }
        }
    }

    // Taps; a screen reached for the first time joins the places to explore.
    bool attempt(const Place& place, const Step& step) {
        const std::optional<QString> opened = take(place, step);
        if (opened && explored_.insert(*opened + ':' + openedOffer_).second) {
            places_.push_back({history_, *opened});
            places_.back().steps.back().descends = true;
        }
        // What opens a screen and comes back changes nothing that the way to another needs.
        if (opened) history_.pop_back();
        return opened.has_value();
    }

    bool has(const Step& step) {
        try {
            return !app_.find(step.name, step.nth).isHidden();
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    // The controls that the screen offers, whatever their order.
    QString offer() {
        QStringList names;
        for (const Step& step : choices()) names << step.name;
        names.sort();
        return names.join('|');
    }

    // What the screen shows of its controls: their names and values.
    QStringList looks() {
        QStringList shown;
        for (QWidget* widget : User::visibleWidgets(app_.top())) {
            if (!widget->accessibleName().isEmpty())
                shown << widget->accessibleName() + widget->accessibleDescription();
        }
        return shown;
    }

    // Each tap on a tile: the screen, the tile's name and the screen that it opened, if any.
    struct Tapped {
        QString screen, tile, opened;
    };
    std::vector<Tapped> tiles_;

    struct Watcher final : QObject {
        explicit Watcher(Walk& walk) : walk(walk) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::ChildAdded) {
                if (auto* screen = dynamic_cast<Screen*>(static_cast<QChildEvent*>(event)->child())) {
                    walk.note(*screen);
                }
            }
            return false;
        }
        Walk& walk;
    };

    void note(const Screen& screen) { reached.insert(classOf(screen)); }

    // Keeps an eye on the navigator, which a restart replaces.
    void watch() {
        Navigator& navigator = app_.context().navigator;
        if (watched_ == &navigator) return;
        navigator.installEventFilter(&watcher_);
        watched_ = &navigator;
    }

    // By the login screen's own form, or by plugging in the cable of the embedded screen.
    void logIn() {
        watch();
        if (variant_.embedded) {
            app_.machine.serialPort.plug();
        } else {
            app_.tap("CONNECTION_LOCALE").key(Qt::Key_A, Qt::ControlModifier).type("127.0.0.1");
            app_.key(Qt::Key_Tab).type(QString::number(app_.heatPump.port())).tap("CONTINUE");
        }
        for (int waits = 0; app_.depth() < 2 || !app_.context().connection.is<DeviceConnectedState>();
             ++waits) {
            if (waits == 100) throw std::runtime_error("the login screen never gives way to the home screen");
            app_.wait(100ms);
            watch();
        }
        app_.update();
    }

    bool isAt() { return at_ && app_.depth() == depth_ && &app_.top() == at_; }

    // Back to the home screen and its first state, and the same taps again from there.
    bool goTo(const Place& place) {
        at_ = nullptr;
        if (!app_.context().connection.is<DeviceConnectedState>()) logIn();
        app_.context().navigator.popUntil(route::home);
        app_.controller() = pristine_.controller;
        app_.store() = pristine_.store;
        app_.update();
        // Without the reminders that the home screen opens by itself.
        closeAbove(2);
        history_.clear();
        for (const Step& step : place.steps) {
            if (!has(step)) {
                faults << place.page + " is no longer reached by " + path(place.steps);
                return false;
            }
            const std::size_t depth = app_.depth();
            tap(step);
            if (!step.descends) closeAbove(depth);
        }
        if (app_.page() != place.page) {
            faults << path(place.steps) + " leads to " + app_.page() + " instead of " + place.page;
            return false;
        }
        at_ = &app_.top();
        depth_ = app_.depth();
        return true;
    }

    // What the screen offers to tap: tiles, buttons and arrows, but of a keyboard only its check key, and
    // not the ways back.
    std::vector<Step> choices() {
        std::vector<Step> steps;
        const Names ways = {app_.words("RETOUR"), app_.words("ACCUEIL")};
        for (QWidget* widget : User::visibleWidgets(app_.top())) {
            auto* control = dynamic_cast<Pressable*>(widget);
            if (!control || !control->acts() || ways.contains(control->accessibleName())) continue;
            bool key = false;
            for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
                key |= dynamic_cast<NumericKeyboard*>(parent) || dynamic_cast<AzertyKeyboard*>(parent);
            }
            if (key && control->accessibleName() != app_.words("VALIDER")) continue;
            const QString name = control->accessibleName();
            int nth = 0;
            while (&app_.find(name, nth) != widget) ++nth;
            steps.push_back({name, nth});
        }
        return steps;
    }

    void tap(const Step& step) {
        history_.push_back(step);
        app_.tap(step.name, step.nth);
        if (app_.page() == "PasswordPage") typeCode(step.name);
        watch();
        // The walk reads the screens in French.
        if (app_.translations().locale() != "fr") app_.translations().setLocale("fr");
    }

    // The keypad of a protected level, by the tile that asked for it.
    void typeCode(const QString& level) {
        const PacValues& store = app_.store();
        const auto stored = [](const auto& code) {
            return QString::fromLatin1(reinterpret_cast<const char*>(code.data()), 4);
        };
        QString code;
        if (level == app_.words("INSTALLATION")) code = stored(store.sInstall_PAC_III.auc8PW_Installateur);
        if (level == app_.words("MAINTENANCE")) code = stored(store.sInstall_PAC_III.auc8PW_Maintenance);
        if (level == app_.words("USINE")) {
            const S_DATE& today = store.cyclRegT1.sDate;
            code = QString("%1%2")
                       .arg(today.Date + buildSettings::factoryCodeOffset)
                       .arg(today.Year + today.Month);
        }
        if (variant_.embedded) {
            for (const QChar digit : code.left(4)) app_.tap(QString(digit));
        } else {
            app_.type(code.left(4));
        }
        app_.validate();
    }

    // Closes what the last tap opened, the link permitting.
    void closeAbove(std::size_t depth) {
        if (!app_.context().connection.is<DeviceConnectedState>()) return;
        while (app_.depth() > depth) app_.context().navigator.close(app_.top());
        app_.wait(0ms);
    }

    // Taps once, and comes back; gives the class of the screen that the tap opened.
    std::optional<QString> take(const Place& place, const Step& step) {
        const bool tile = dynamic_cast<PacButton*>(&app_.find(step.name, step.nth));
        const Screen* before = &app_.top();
        tap(step);
        const QString landed = app_.depth() != depth_ || &app_.top() != before ? app_.page() : QString();
        std::optional<QString> opened;
        if (app_.depth() > depth_) {
            opened = app_.page();
            openedOffer_ = offer();
        }
        if (tile) tiles_.push_back({place.page, step.name, landed});
        closeAbove(depth_);
        return opened;
    }

    static QString path(const std::vector<Step>& steps) {
        QStringList names;
        for (const Step& step : steps) names << step.name;
        return names.isEmpty() ? "the home screen" : names.join(" > ");
    }

    Variant variant_;
    App app_;
    struct {
        PacValues store, controller;
    } pristine_;
    Watcher watcher_{*this};
    Navigator* watched_ = nullptr;
    std::vector<Step> history_;  // since the last return to the home screen
    Screen* at_ = nullptr;
    std::size_t depth_ = 0;
    std::deque<Place> places_;
    // Each screen once for each set of controls that it offers on arrival.
    Names explored_;
    QString openedOffer_;
};

class EveryScreen : public testing::TestWithParam<Variant> {};

TEST_P(EveryScreen, IsReachedFromTheLoginScreenByTapsAlone) {
    const Variant variant = GetParam();
    Walk walk(variant);
    walk.run();
    walk.checkMenus();
    for (const QString& fault : walk.faults) ADD_FAILURE() << fault.toStdString();

    const Names declared = declaredScreens();
    EXPECT_GT(declared.size(), 100u);
    for (const QString& page : declared) {
        const Expected expected = expectation(page, variant);
        if (expected == Expected::Reached) {
            EXPECT_TRUE(walk.reached.contains(page)) << page.toStdString() << " is never reached";
        } else if (expected == Expected::NotReached) {
            EXPECT_FALSE(walk.reached.contains(page)) << page.toStdString() << " is reached";
        }
    }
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
                             return "Model" + std::to_string(info.param.model) +
                                    (info.param.embedded ? "Embedded" : "Desktop");
                         });

}  // namespace
}  // namespace kelvio
