/*
 * Checks what the installer's settings pages show, what they send and when. A table of pages
 * drives two broad tests: one edits each page and compares its frames, the other passes unusual
 * values through untouched. Expected payloads are built from a copy of the heat pump's values
 * taken before the edit, with the changed bytes patched in, so a stray change elsewhere in a frame
 * fails as well. The later tests cover settings that depend on each other, sub-pages that share a
 * frame with their opener, and answers that arrive after a newer page has been validated.
 */
#include <map>

#include "installation.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// A frame, as the bytes in which it differs from what the heat pump held.
struct Sent {
    // The pair com and scom names the frame. The map goes from byte offset to the whole new byte,
    // not to a bit mask, and an empty map means that the payload equals the held one. With 0x0B
    // held at byte 3 of frame 19/11, {3, 0x0A} says that just the lowest bit was cleared.
    int com, scom;
    std::map<int, std::uint8_t> changed;
};

// Builds the candidate frames from the given values and returns the payload of the one asked for.
// A frame that a page case names has to be in this list: otherwise the payload is empty, and
// patching a byte in framesAre() fails at at().
Bytes heldPayload(const PacValues& pump, const Sent& sent) {
    for (const Frame& frame :
         {SC_PARAM_ECS::build(pump), SC_PARAM_PISCINE::build(pump), SC_INSTALL_PARAM::build(pump),
          SC_INSTALL_CONFIG_PAC::build(pump), SC_USER_ZX::build(pump), C_USER_PARAM::build(pump),
          SC_USINE_PARAM::build(pump)}) {
        if (frame.com == sent.com && frame.scom == sent.scom) return frame.data;
    }
    return {};
}

// Matches the frames in order and in number, each with its full payload. The first argument has to
// be a copy made before anything is sent, since the controller's own values move on with the
// edits.
auto framesAre(const PacValues& before, const std::vector<Sent>& frames) {
    std::vector<testing::Matcher<Frame>> matchers;
    for (const Sent& sent : frames) {
        Bytes payload = heldPayload(before, sent);
        for (const auto& [place, byte] : sent.changed) payload.at(place) = byte;
        matchers.push_back(IsFrame(sent.com, sent.scom, payload));
    }
    return ElementsAreArray(matchers);
}

// A selector: what it opens on, and what is chosen instead.
struct Setting {
    const char* label;
    const char* opensOn;
    const char* chosen;
};

// One page, reached by tapping the path from the installer's menu. The frames are listed in
// sending order and hold the result of all the settings together: on the pool page 40.0 is held as
// 400, or 0x0190, low byte first, so 40.3 is 403 and changes byte 2 alone, to 0x93.
struct PageCase {
    const char* page;
    Taps path;
    std::vector<Setting> settings;
    std::vector<Sent> frames;
    int model = Model::Torix;
};

// Handles both kinds of control. If a visible part of the setting bears the chosen words, it is a
// button and is tapped; otherwise the value is reached through the selector.
void choose(App& app, const Setting& setting) {
    const auto isButton = [&](const QWidget* part) {
        return part->accessibleName() == app.words(setting.chosen);
    };
    if (std::ranges::any_of(User::visibleWidgets(app.find(setting.label)), isButton)) {
        app.tap(setting.label, setting.chosen);
    } else {
        app.choose(setting.label, setting.chosen);
    }
}

constexpr auto hotWater = "MODE_CHAUFFE_EAU", pool = "MODE_PISCINE", advanced = "PARAMETRES_AVANCES";
constexpr auto valveTime = "TEMPS_ROTATION_VANNE_DIRECTIONNELLE";

// In frame 19/14 the options begin at byte 0, the installation's parameters at 8, the refrigerant's at 44.
const PageCase pageCases[]{
    {"ConfigChauffeEauPage",
     {hotWater},
     {{"DUREE_CYCLE_THERMODYNAMIQUE", "1 H 30", "OFF"},
      {"DEMANDE_FORCEE_DEBUT_CYCLE", "NO", "YES"},
      {"ACTIVER_OPTION_ECS", "YES", "NO"}},
     {{19, 11, {{1, 0}, {3, 0x09}}}, {19, 14, {{1, 0x15}}}}},
    {"ParametresAvancesECSPage",
     {hotWater, advanced},
     {{valveTime, "1 min 15 sec", "1 min 17 sec"},
      {"TYPE_ECHANGE_ECS_AJOUT", "TYPE_ECHANGEUR_ECS_SERPENTIN", "TYPE_ECHANGEUR_ECS_BAIN_MARIE"},
      {"TYPE_APPOINT_ELECTRIQUE_ECS", "TYPE_APPOINT_ELEC_ECS", "TYPE_APPOINT_ELEC_PAC"}},
     {{19, 11, {{2, 77}, {3, 0x17}}}}},
    {"CycleAntilegionellosePage",
     {hotWater, "CYCLE_ANTILEGIONELLOSE"},
     {{"ANTILEGIONEL_HEURE", "3 H 00", "0 H 00"},
      {"ANTILEGIONEL_JOUR", "MERCREDI", "DIMANCHE"},
      {"ACTIVER_ANTILEGIONEL", "YES", "NO"}},
     {{19, 11, {{0, 0xC0}, {3, 0x0A}}}}},
    {"ECSSolairePage",
     {hotWater, advanced, "ECS_SOLAIRE"},
     {{"ETAT_ECS_SOLAIRE", "NO", "YES"}, {"ETAT_CONTACT_ENTREE_ECS", "FERME", "OUVERT"}},
     {{19, 11, {{3, 0x6B}}}}},
    {"InhibitionEJPPage",
     {hotWater, advanced, "INHIBITION_EJP"},
     {{"INHIBITION_EJP_OUI_NON", "NO", "YES"}},
     {{19, 11, {{3, 0x8B}}}}},
    {"PWAppointECSPage",
     {hotWater, advanced, "PW_APPOINT_ECS"},
     {{"PUISSANCE_APPOINT_ECS_SELECTION", "2500 watts", "3000 watts"}},
     {{19, 11, {{4, 0x79}}}}},
    {"PWEchangeurECSPage",
     {hotWater, advanced, "PW_ECHANGEUR_ECS"},
     {{"PUISSANCE_ECHANGEUR_ECS_SELECTION", "12 kw", "20 kw"}},
     {{19, 11, {{4, 0x67}}}}},
    {"ModeSimultanePage",
     {hotWater, "MODE_SIMULTANE"},
     {{"REDUCTION_TEMPERATURE_EAU_LOI_DEAU", "5°C", "15°C"},
      {"MINI_OUVERTURE_VANNE_MELANGE", "MIN_VANNE_ECS_40_LIMITATION", "MIN_VANNE_ECS_80_LIMITATION"},
      {"GESTION_ECS_SIMULTANE", "NO", "YES"}},
     {{19, 11, {{5, 0xDF}}}}},
    {"ModeSimultanePage",
     {pool, "MODE_SIMULTANE"},
     {{"GESTION_PISCINE_SIMULTANE", "NO", "YES"}},
     {{19, 12, {{6, 0x73}}}}},
    {"ConfigPiscinePage",
     {pool},
     {{"PISCINE_CONSIGNE", "40.0°c", "40.3°c"},
      {"PISCINE_RELANCE", "MAISON", "50/50"},
      {"PISCINE_OPTION", "YES", "NO"}},
     {{19, 12, {{1, 0x09}, {2, 0x93}}}, {19, 14, {{1, 0x16}}}}},
    {"ParametresAvancesPiscinePage",
     {pool, advanced},
     {{valveTime, "1 min 0 sec", "1 min 2 sec"}},
     {{19, 12, {{0, 62}}}}},
    {"RegulAvanceePage",
     {advanced, "REGUL_AVANCEE"},
     {{"ADAPT_LOIDEAU_TEMP_ZONE", "OFF", "ON"},
      {"CHOIX_TEMP_EXT", "18°C", "30°C"},
      {"CHAUD_FROID_SIMULTANE", "SIMULTANE_CHAUD_FROID_NONE", "SIMULTANE_CHAUD_FROID_CONFIGURATION_2"}},
     {{19, 14, {{8, 0x42}, {10, 0x0F}}}, {16, 16, {{0, 0x41}}}, {21, 1, {{12, 0x40}}}},
     Model::GroundSource},
    {"ModeSilencePage",
     {advanced, "MODE_SILENCIEUX"},
     {{"MODE_SILENCIEUX_OUI_NON", "NO", "YES"}},
     {{16, 11, {{0, 0x09}}}}},
    {"ParamAvV3VPage", {advanced, "GESTION_V3V"}, {{"TYPE_GESTION", "1", "2"}}, {{19, 12, {{1, 0x04}}}}},
    {"ParamReducPWPage",
     {advanced, "REDUC_PW"},
     {{"REDUC_PW_%", "E: 33% / P: 100%", "E: 0% / P: 50%"}},
     {{19, 14, {{44, 0x1E}}}}},
    {"ParamCaptagePage",
     {"PARAM_CAPTAGE"},
     {{"TYPE_CAPTEUR", "CAPTEUR", "NAPPE_BARRAGE"},
      {"MARCHE_FORCEE_CIRCULATEUR", "NO", "YES"},
      {"VALUE", "V_50", "V_90"}},
     {{19, 18, {{5, 0x6A}}}},
     Model::GroundSource},
    {"ParamFreeCoolGeoPage",
     {"PARAM_FREE_COOL_GEO"},
     {{"ACTIVER_FREECOOL", "NO", "YES"}},
     {{19, 18, {{4, 0x08}}}},
     Model::GroundSource},
    {"ParamPrimairePage",
     {"PARAMETRES_PRIMAIRE"},
     {{"VALUE", "V_60", "PAR_DEFAUT"}, {"MARCHE_FORCEE_CIRCULATEUR", "NO", "YES"}},
     {{19, 14, {{9, 0x01}}}}},
    {"ParamWattPage", {"WATTMETRE"}, {{"WATTMETRE_PULS", "Tri 800", "Mono 1000"}}, {{19, 14, {{1, 0x1B}}}}},
    {"ParamWattPage", {"WATTMETRE"}, {{"WATTMETRE_OUI_NON", "YES", "NO"}}, {{19, 14, {{1, 0x13}}}}},
};

// Runs each page through three rounds: edits given up by back() and by home(), a validation
// without edits, and a validation with them. The first must send nothing, the second the held
// payloads, the third the patched ones.
TEST(InstallerSettings, EachPageOpensOnTheStoreAndSendsItsOwnFieldsOnlyOnValidation) {
    for (const PageCase& row : pageCases) {
        SCOPED_TRACE(row.page);
        App app = installation(row.model);
        // A copy, not a reference, so that it keeps the values from before the edits.
        const PacValues before = app.controller();
        // Opens the page and makes all the changes. Since it checks the opening values each time,
        // the second and third calls also show that abandoned edits left no trace.
        const auto edit = [&]() -> App& {
            EXPECT_EQ(go(app, row.path).page(), row.page);
            for (const Setting& setting : row.settings) {
                EXPECT_EQ(app.valueOf(setting.label), app.words(setting.opensOn)) << setting.label;
                choose(app, setting);
            }
            // The update comes while edits are pending; the frames expected later hold only if it
            // doesn't overwrite them.
            return app.update();
        };

        edit().back();
        edit().home();
        EXPECT_THAT(app.sent(), IsEmpty());

        // The same frames with an empty map, thus with held payloads.
        std::vector<Sent> untouched;
        for (const Sent& sent : row.frames) untouched.push_back({sent.com, sent.scom});
        go(app, row.path).validate();
        EXPECT_THAT(app.sent(), framesAre(before, untouched));

        // Measured with the page open, so one level less after validation means that the page
        // closed itself and nothing beneath it.
        const std::size_t depth = edit().depth();
        app.validate();
        EXPECT_THAT(app.sent(), framesAre(before, row.frames));
        EXPECT_EQ(app.depth(), depth - 1);
    }
}

TEST(InstallerSettings, ValuesOutsideAListOrARangeGoBackUnchanged) {
    // Applied after knownInstallation(), so these values replace the known ones before the app
    // connects.
    const Arrange odd = [](PacValues& pump) {
        pump.sParam_ECS_III.putVal(Bytes{0xFF, 200, 5, 0x1C, 0xFC, 0x00, 0, 0, 0, 0, 0, 0});
        pump.sParam_Piscine_III.putVal(Bytes{255, 0x0C, 0x01, 0x80, 0, 0, 0, 0});
        pump.sOption_PAC_III.CoeffComptagePW = 3;
        pump.sOption_PAC_III.TypeAppoint = BackupType::BoilerTakeover;
        pump.sParam_PAC_III.eGestionCirculateurPrimaire = 12;
        pump.sConfig_PAC_III.eGestionCirculateurCaptage = 15;
    };
    for (const PageCase& row : pageCases) {
        SCOPED_TRACE(row.page);
        App app = installation(row.model, odd);
        const PacValues before = app.controller();
        go(app, row.path).validate();
        // The held payload already contains the odd values. A page that clamped one to its range,
        // or moved it to the nearest entry of its list, would differ here.
        for (const Frame& frame : app.sent())
            EXPECT_EQ(frame.data, heldPayload(before, {frame.com, frame.scom}));
    }
}

// Opener and sub-pages write to the same frame 19/11. The changed duration waits in the hot-water
// page: byte 1 stays 90 in the sub-pages' frames and becomes 91 only when that page itself is
// validated.
TEST(InstallerSettings, ASubPageSendsWithoutItsOpenersEditsAndTheOpenerKeepsWhatItSent) {
    App app = installation();
    const PacValues before = app.controller();
    go(app, {hotWater})
        .next("DUREE_CYCLE_THERMODYNAMIQUE")
        .tap("CYCLE_ANTILEGIONELLOSE")
        .tap("NO")
        .validate();
    // Byte 3 goes from 0x0B to 0x0A for the cycle; the duration chosen above isn't in the frame.
    EXPECT_THAT(app.sent(), framesAre(before, {{19, 11, {{3, 0x0A}}}}));
    EXPECT_EQ(app.valueOf("CYCLE_ANTILEGIONELLOSE"), "OFF");

    // Left by back(), the sub-page changes nothing in its opener; validated, it does.
    app.tap("MODE_SIMULTANE").tap("YES").back();
    EXPECT_EQ(app.valueOf("MODE_SIMULTANE"), "OFF");
    app.tap("MODE_SIMULTANE").tap("YES").validate();
    EXPECT_EQ(app.valueOf("MODE_SIMULTANE"), "ON");
    app.sent();

    app.tap(advanced).tap("ECS_SOLAIRE").tap("YES").validate();
    app.sent();
    app.tap("INHIBITION_EJP").tap("YES").validate();
    app.sent();
    EXPECT_EQ(app.valueOf("ECS_SOLAIRE"), "ON");
    EXPECT_EQ(app.valueOf("INHIBITION_EJP"), "ON");

    // The first validation closes the advanced page, the second the hot-water page, which adds
    // frame 19/14. In byte 3, 0x0A gains 0x20 for solar and 0x80 for the EJP setting, giving 0xAA;
    // byte 5 goes from 0x45 to 0x55 for the simultaneous mode.
    app.validate().validate();
    EXPECT_THAT(app.sent(), framesAre(before, {{19, 11, {{3, 0xAA}, {5, 0x55}}},
                                               {19, 11, {{1, 91}, {3, 0xAA}, {5, 0x55}}},
                                               {19, 14}}));
}

TEST(InstallerSettings, TheSimultaneousModeDependsOnTheRegulationType) {
    App app = installation();
    for (int type = RegulationType::Direct; type <= RegulationType::Slave; ++type) {
        app.store().sParam_PAC_III.TypeRegul = type;
        // Type 0 leaves the entry to the pool alone and type 1 to hot water alone; the other types
        // show it on both pages.
        EXPECT_EQ(go(app, {hotWater}).has("MODE_SIMULTANE"), type != 0) << type;
        EXPECT_EQ(go(app, {pool}).has("MODE_SIMULTANE"), type != 1) << type;
    }
}

TEST(HotWaterSettings, OffersOnlyWhatTheExchangerAndTheBackupHeaterAllow) {
    App app = installation(Model::Torix,
                           [](PacValues& pump) { pump.sOption_PAC_III.TypeAppoint = BackupType::None; });
    go(app, {hotWater, advanced}).choose("TYPE_ECHANGE_ECS_AJOUT", "TYPE_ECHANGEUR_ECS_BAIN_MARIE");
    // The entry disappears on the choice itself, before any validation.
    EXPECT_FALSE(app.has("PW_ECHANGEUR_ECS"));
    // find() throws when there is no such control, so the exception shows that the selector has no
    // arrow to move it.
    EXPECT_THROW(app.find("TYPE_APPOINT_ELECTRIQUE_ECS", "SUIVANT"), std::exception);
}

TEST(PoolSettings, TheSetPointStopsAtTheModelsMaximum) {
    App app = installation();
    // Model number to limit, in tenths of a degree.
    const std::map<int, int> hottest{{16, 800}, {17, 600}, {18, 600}, {19, 650}, {20, 600}, {21, 800}};
    for (const auto& [model, limit] : hottest) {
        app.store().sModele_PAC_III.u8ModelePAC = model;
        // Four steps from two tenths below would pass the limit: for model 19 the value starts at
        // 648 and has to stop at 650.
        app.store().sParam_Piscine_III.i16ConsigneDepartEauPiscine = limit - 2;
        go(app, {pool}).next("PISCINE_CONSIGNE", 4).validate();
        app.sent();
        EXPECT_EQ(app.controller().sParam_Piscine_III.i16ConsigneDepartEauPiscine, limit) << model;
    }
}

TEST(PoolSettings, AChangeOfComfortManagementReplacesTheProgrammeFirst) {
    // Seven equal days of 24 bytes, one per hour, in three blocks of eight: 0:00 to 8:00, 8:00 to
    // 16:00 and 16:00 to 24:00.
    const auto week = [](std::uint8_t night, std::uint8_t day, std::uint8_t evening) {
        Bytes hours;
        for (int days = 0; days < 7; ++days) {
            for (const std::uint8_t levels : {night, day, evening}) hours.insert(hours.end(), 8, levels);
        }
        return hours;
    };
    App app = installation();
    go(app, {pool, advanced}).next("PISCINE_PROGRAMMATION").validate();
    // The order counts: the new programme goes out before the frame that holds the comfort
    // setting.
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(17, 19, week(85, 170, 255)), IsFrame(19, 12)));
    EXPECT_EQ(app.controller().sParam_Piscine_III.bConfort, 1);

    app.tap(advanced).next("PISCINE_PROGRAMMATION").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(17, 19, week(0, 170, 0)), IsFrame(19, 12)));

    // The store decides, not what the page opened on.
    app.tap(advanced).next("PISCINE_PROGRAMMATION");
    // The page opened on 0 and has 1 chosen. With 1 already in the store there is no change left
    // to make, so the programme isn't replaced and one frame remains.
    app.store().sParam_Piscine_III.bConfort = 1;
    app.validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(19, 12)));
}

// Switching the mode on turns regulation type 0 into 3. Switching it off again clears the flag but
// leaves the type at 3.
TEST(AdvancedRegulation, SimultaneousHeatingAndCoolingMovesOnlyADirectInstallation) {
    App app = installation(Model::GroundSource, [](PacValues& pump) { pump.sParam_PAC_III.TypeRegul = 0; });
    // A reference on purpose: both comparisons below read the values current at that moment.
    const S_PARAM_PAC& pac = app.controller().sParam_PAC_III;
    EXPECT_FALSE(go(app, {advanced, "REGUL_AVANCEE"}).shows("V3V_SANS_COUPURE_DEBIT"));
    app.next("CHAUD_FROID_SIMULTANE");
    EXPECT_TRUE(app.shows("V3V_SANS_COUPURE_DEBIT"));
    app.validate();
    app.sent();
    EXPECT_EQ(std::pair(pac.bChaudFroidSimultane, pac.TypeRegul), std::pair(1, 3));

    app.tap("REGUL_AVANCEE").previous("CHAUD_FROID_SIMULTANE").validate();
    app.sent();
    EXPECT_EQ(std::pair(pac.bChaudFroidSimultane, pac.TypeRegul), std::pair(0, 3));

    app.store().sModele_PAC_III.u8ModelePAC = Model::Telnor;
    EXPECT_FALSE(app.tap("REGUL_AVANCEE").has("CHAUD_FROID_SIMULTANE"));
}

TEST(ValveBoard, ShowsTheCircuitsInTheChosenOrder) {
    App app = installation();
    // Picks the circuit pictures by their prefix and strips it, which leaves the circuits in the
    // order of the pictures.
    const auto circuits = [&] {
        return app.pictures().filter("Picto_Etat_L55xh39_").replaceInStrings("Picto_Etat_L55xh39_", "");
    };
    go(app, {advanced, "GESTION_V3V"});
    EXPECT_THAT(circuits(), ElementsAre("Chauffe_Eau", "Piscine", "Regul_Merlix_Chaud"));
    app.next("TYPE_GESTION");
    EXPECT_THAT(circuits(), ElementsAre("Regul_Merlix_Chaud", "Chauffe_Eau", "Piscine"));
}

// Validating without a change leaves the page open. Both expected bytes are measured against the
// original 0x0A: the condition makes it 0x0B, and the pressure loss, chosen afterwards on top of
// that, makes it 0x09.
TEST(Defrost, StaysOpenUntilSomethingDiffersAndAsksForThePressureLossFromVersion149) {
    App app = installation();
    const PacValues before = app.controller();
    app.store().versionEtherV2 = 148;
    go(app, {advanced, "DEGIVRAGE_LIAISON"}).validate();
    EXPECT_EQ(app.page(), "ParamDegivrePage");
    EXPECT_FALSE(app.has("PERTE_CHARGE_LIAISON_FRIGO"));
    app.next("CONDITION").validate();
    EXPECT_THAT(app.sent(), framesAre(before, {{19, 14, {{44, 0x0B}}}}));

    app.store().versionEtherV2 = 149;
    app.tap("DEGIVRAGE_LIAISON").choose("PERTE_CHARGE_LIAISON_FRIGO", "IMPORTANTE").validate();
    EXPECT_THAT(app.sent(), framesAre(before, {{19, 14, {{44, 0x09}}}}));
}

TEST(Circulators, ARelayMeansFullSpeed) {
    App app = installation();
    // One step selects the relay, which has no speed to choose; the next step leaves it again, and
    // the speed has become 100 % instead of the former 60 %.
    go(app, {"PARAMETRES_PRIMAIRE"}).next("TYPE_CIRCULATEUR");
    EXPECT_FALSE(app.has("VALUE"));
    EXPECT_EQ(app.next("TYPE_CIRCULATEUR").valueOf("VALUE"), app.words("V_100"));

    app.back();
    app.store().sParam_PAC_III.TypeCirculateur = CirculatorType::Relay;
    // Copied from the controller, which still has the old circulator type. The expected byte
    // therefore shows two changes from 0x06 to 0x4E: the relay from the store and the full speed
    // that the page sets without being touched.
    const PacValues before = app.controller();
    app.tap("PARAMETRES_PRIMAIRE").validate();
    EXPECT_THAT(app.sent(), framesAre(before, {{19, 14, {{9, 0x4E}}}}));
}

// The three pages write different fields of frame 19/14. An older answer carries the older values
// of the other fields, and taking it over whole would undo what was validated since.
TEST(InstallerSettings, AnAnswerToAnEarlierPageNeverUndoesALaterOne) {
    App app = installation();
    // Longer than the first wait and shorter than both together, so the third page is opened
    // between two answers. The final 10 s let the rest arrive.
    app.heatPump.answerDelay = 1500ms;
    go(app, {"WATTMETRE"}).choose("WATTMETRE_PULS", "Mono 1000").validate().wait(200ms);
    go(app, {pool}).tap("PISCINE_OPTION", "NO").validate().wait(1600ms);
    // The wattmeter's answer has come, the pool's has not.
    go(app, {"PARAMETRES_PRIMAIRE"}).tap("MARCHE_FORCEE_CIRCULATEUR", "YES").validate().wait(10s);

    // Both copies are checked, as an old answer could spoil either one.
    for (const PacValues* values : {&app.store(), &app.controller()}) {
        EXPECT_EQ(values->sOption_PAC_III.CoeffComptagePW, WattmeterType::SinglePhase1000);
        EXPECT_EQ(values->sOption_PAC_III.Piscine, 0);
        EXPECT_EQ(values->sParam_PAC_III.bCirculateurPrimaireForce, 1);
    }
}

// The same race within one menu: each validation returns to the page that opened it, and the three
// pages share frame 19/11.
TEST(HotWaterSettings, AnAnswerToAnEarlierPageLeavesTheFieldsOfTheLaterOnes) {
    App app = installation();
    app.heatPump.answerDelay = 1500ms;
    go(app, {hotWater, advanced, "ECS_SOLAIRE"}).tap("ETAT_ECS_SOLAIRE", "YES").validate().wait(200ms);
    app.choose(valveTime, "1 min 17 sec").validate().wait(1600ms);
    // The solar page's answer has come, the advanced page's has not.
    app.choose("DEMANDE_FORCEE_DEBUT_CYCLE", "YES").validate().wait(10s);

    for (const PacValues* values : {&app.store(), &app.controller()}) {
        EXPECT_EQ(values->sParam_ECS_III.bSolaire, 1);
        EXPECT_EQ(values->sParam_ECS_III.Time_Bascul_V3V_ECS, 77);
        // Stored the other way round: YES for this setting is 0.
        EXPECT_EQ(values->sParam_ECS_III.bModeGestionHysteresis, 0);
    }
}

TEST(HotWaterSettings, TheAntiLegionellaCycleOutlivesAnOlderAnswer) {
    App app = installation();
    app.heatPump.answerDelay = 1500ms;
    go(app, {hotWater}).choose("DEMANDE_FORCEE_DEBUT_CYCLE", "YES").validate().wait(200ms);
    // The hot-water page has closed on validation, so it is opened again to reach the cycle.
    app.tap(hotWater).tap("CYCLE_ANTILEGIONELLOSE").tap("ACTIVER_ANTILEGIONEL", "NO").validate().wait(1600ms);
    // The hot-water page's answer has come, the cycle's has not.
    app.back().tap(hotWater);
    EXPECT_EQ(app.valueOf("CYCLE_ANTILEGIONELLOSE"), "OFF");
    // Validating the reopened page sends the cycle's field along with its own, so a stale value
    // picked up on opening would switch the cycle back on.
    app.validate().wait(10s);
    for (const PacValues* values : {&app.store(), &app.controller()}) {
        EXPECT_EQ(values->sParam_ECS_III.bAntiLegionnel, 0);
        EXPECT_EQ(values->sParam_ECS_III.bModeGestionHysteresis, 0);
    }
}

// Nothing is chosen beyond YES, so the page itself has to replace 0 by a type, here 1.
TEST(Wattmeter, ANewOneIsThreePhaseUnlessToldOtherwise) {
    App app = installation(Model::Torix, [](PacValues& pump) { pump.sOption_PAC_III.CoeffComptagePW = 0; });
    go(app, {"WATTMETRE"}).tap("YES").validate();
    app.sent();
    EXPECT_EQ(app.controller().sOption_PAC_III.CoeffComptagePW, 1);
}

}  // namespace
}  // namespace kelvio
