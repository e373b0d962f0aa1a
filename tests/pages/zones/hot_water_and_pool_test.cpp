/*
 * Drives the hot water and pool pages against a simulated heat pump and checks both the screen and
 * the frames that leave. The store is the application's copy of the values and the controller is
 * the heat pump's; a tap changes the first, and a write frame carries the whole mode record to the
 * second. Tiles write at once, while sliders wait for a pause of 500 ms and then send one frame.
 * Calling sent() hands over the frames so far, so that the next call sees only newer ones.
 */
#include "pages/chauffe_eau/chauffe_eau.h"
#include "pages/piscine/piscine.h"
#include "pages/zones/controls.h"
#include "support/fake_answers.h"
#include "support/hex.h"
#include "widgets/track.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts with hot water stopped, set points of 50.1 and 45.0 degrees in tenths, and one programmed
// hour on Monday, so that the week does not count as blank.
struct HotWater : testing::Test {
    App app = connected([](PacValues& pump) {
        pump.sParam_ECS_III.bAntiLegionnel = 1;
        pump.sMode_ECS_III = {};
        pump.sMode_ECS_III.i16Consigne_ECS_Normal = 501;
        pump.sMode_ECS_III.i16Consigne_ECS_Relance = 450;
        pump.au8Prog_ECS_III[0][3] = 85;
    });
    // Refers into the store owned by app, so it has to be declared after app.
    S_MODE_ECS& mode = app.store().sMode_ECS_III;

    App& open() {
        app.open<ChauffeEau>().sent();
        return app;
    }
};

TEST_F(HotWater, ReadsItsWeekOnceAndRunsItWhenTheWeekIsValidated) {
    // Only the store's week is blanked. The controller still holds its Monday hour, so the answer
    // to the first read fills the store and the second opening asks for nothing.
    app.store().au8Prog_ECS_III = {};
    EXPECT_THAT(app.open<ChauffeEau>().sent(), ElementsAre(IsRead(17, 18)));
    app.open<ChauffeEau>().tap("AUTO_PROG_ECS").back();
    EXPECT_THAT(app.sent(), IsEmpty());
    EXPECT_EQ(tilesOf(app), "!Arret Prog_ECS Derogation_ECS Anti_Legionel Appoint_Elec");

    app.tap("AUTO_PROG_ECS").validate();
    // The week goes out before the mode that runs it.
    EXPECT_THAT(app.sent(), ElementsAre(IsWrite(17, 18), IsWrite(16, 9)));
    EXPECT_EQ(app.controller().sMode_ECS_III.Mode, 2);
    app.store().sParam_ECS_III.bAntiLegionnel = 0;
    EXPECT_EQ(tilesOf(app.update()), "Arret +Prog_ECS Derogation_ECS Appoint_Elec");

    app.tap("ARRET");
    EXPECT_THAT(app.sent(), ElementsAre(IsWrite(16, 9)));
    EXPECT_EQ(app.controller().sMode_ECS_III.Mode, 0);
}

TEST_F(HotWater, TheTwoCyclesAreAskedForOnTheirOwnPages) {
    open().tap("CYCLE_ANTILEGIONNEL").tap("YES").back();
    EXPECT_THAT(app.sent(), IsEmpty());

    app.tap("CYCLE_ANTILEGIONNEL").tap("YES").validate().tap("DEROGATION").tap("YES").validate();
    EXPECT_EQ(tilesOf(app), "!Arret Prog_ECS +Derogation_ECS +Anti_Legionel Appoint_Elec");
    // Bytes are little-endian: F5 01 is 501 and C2 01 is 450. In the first byte 0x80 is the
    // anti-legionella request, and the override adds 0x20, giving 0xA0 without losing the first
    // request.
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(16, 9, hex("80 00 00 00 F5 01 00 00 C2 01 00 00 00 00 00 00")),
                            IsWrite(16, 9, hex("A0 00 00 00 F5 01 00 00 C2 01 00 00 00 00 00 00"))));

    // Validating the first page untouched keeps its running cycle; only the override, answered
    // with NO, ends.
    app.tap("CYCLE_ANTILEGIONNEL").validate().tap("DEROGATION").tap("NO").validate();
    EXPECT_EQ(tilesOf(app), "!Arret Prog_ECS Derogation_ECS +Anti_Legionel Appoint_Elec");
}

TEST_F(HotWater, TheTopUpTileShowsWhatWasJustSent) {
    open();
    mode.bUserAppointECS = mode.bUserECSSecours = 1;  // changed from elsewhere since the page opened
    app.tap("APPOINT_ECS");
    // The tap starts from the store, not from the tile drawn at opening: with both flags now set
    // it switches the top-up off and clears the whole byte. The next tap sets a single bit again.
    EXPECT_EQ(app.sent().at(0).data.at(1), 0);
    EXPECT_THAT(tilesOf(app), testing::EndsWith(" Appoint_Elec"));
    app.tap("APPOINT_ECS");
    EXPECT_EQ(app.sent().at(0).data.at(1), 1);
    EXPECT_THAT(tilesOf(app), testing::EndsWith(" +Appoint_Elec"));
}

TEST_F(HotWater, TheSlidersKeepFiveDegreesApartAndShareOneFrame) {
    // The first tap goes from 50.1 to 50.0. The second would leave less than five degrees above
    // 45.0, and so would raising the lower slider, so neither moves.
    open().tap("T_CONSIGNE", "DIMINUER").tap("T_CONSIGNE", "DIMINUER").tap("T_RELANCE", "AUGMENTER");
    EXPECT_EQ(slidersOf(app), "50.0°c | 45.0°c");

    Track& restart = app.find<Track>(1);
    app.drag(restart, restart.thumbs()[0], {0, 0}).back().wait(500ms);
    // F4 01 is 500 and 90 01 is 400: both sliders' changes travel together, after the page has
    // closed.
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(16, 9, hex("00 00 00 00 F4 01 00 00 90 01 00 00 00 00 00 00"))));
}

TEST_F(HotWater, TheTopUpsAnswerInTheSlidersPauseLeavesWhatItWillSend) {
    open();
    std::vector<Frame> answers;
    // Returning true withholds the heat pump's own reply, so the test chooses when each answer
    // arrives.
    app.heatPump.intercept = [&](const Frame& request) {
        answers.push_back(answerTo(request, app.controller()));
        return true;
    };
    // The top-up's answer still carries 501 and lands 100 ms after the slider moved to 502. The
    // remaining 400 ms complete the pause, and the frame must then carry 502 (F6 01).
    app.tap("APPOINT_ECS").wait(150ms).tap("T_CONSIGNE", "AUGMENTER").wait(100ms);
    ASSERT_EQ(answers.size(), 1u);
    app.heatPump.send(answers[0]);
    app.wait(400ms);
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(16, 9, hex("00 01 00 00 F5 01 00 00 C2 01 00 00 00 00 00 00")),
                            IsWrite(16, 9, hex("00 01 00 00 F6 01 00 00 C2 01 00 00 00 00 00 00"))));
    EXPECT_EQ(slidersOf(app), "50.2°c | 45.0°c");
}

TEST_F(HotWater, SetPointsOutOfRangeAreBoundedOnTheSlidersOnly) {
    mode.i16Consigne_ECS_Normal = 420;
    mode.i16Consigne_ECS_Relance = 630;
    EXPECT_EQ(slidersOf(open()), "45.0°c | 60.0°c");
    EXPECT_EQ(mode.i16Consigne_ECS_Normal, 420);
}

TEST_F(HotWater, ARefusedChangeShowsWhatTheHeatPumpKept) {
    open();
    // One refusal for each write to come: the week, the mode, the anti-legionella request and the
    // single frame of the two slider steps.
    for (int refusals = 0; refusals < 4; ++refusals) app.heatPump.spoilAnswer(Fault::Kept);
    app.tap("AUTO_PROG_ECS").validate().tap("CYCLE_ANTILEGIONNEL").tap("YES").validate();
    app.tap("T_CONSIGNE", "AUGMENTER").tap("T_CONSIGNE", "AUGMENTER").wait(500ms);
    EXPECT_EQ(slidersOf(app), "50.3°c | 45.0°c");
    app.sent();
    EXPECT_EQ(tilesOf(app.update()), "!Arret Prog_ECS Derogation_ECS Anti_Legionel Appoint_Elec");
    EXPECT_EQ(slidersOf(app), "50.1°c | 45.0°c");
    EXPECT_EQ(mode, app.controller().sMode_ECS_III);
}

struct Pool : testing::Test {
    App app = connected([](PacValues& pump) { pump.au8Prog_Piscine_III[0][3] = 85; });
    // Clears the store's record and binds to it in one step; the controller's record is left
    // alone.
    S_MODE_PISCINE& mode = app.store().sMode_Piscine_III = {};
    int& comfort = app.store().sParam_Piscine_III.bConfort;
};

TEST_F(Pool, TheSetPointAppearsOnceTheWeekIsValidated) {
    comfort = 0;
    app.store().au8Prog_Piscine_III = {};
    EXPECT_THAT(app.open<Piscine>().sent(), ElementsAre(IsRead(17, 19)));
    EXPECT_EQ(tilesOf(app), "!Arret Prog_Pisc");
    EXPECT_FALSE(app.shows("T_CONSIGNE"));

    app.tap("AUTO_PROG_PISC").validate();
    // The slider shows 20.0 for a stored zero, but the frame below still carries zero: displaying
    // a set point does not write it.
    EXPECT_EQ(slidersOf(app), "20.0°c");
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(17, 19),
                            IsWrite(16, 10, hex("02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"))));
    app.tap("ARRET");
    EXPECT_EQ(slidersOf(app), "");
    EXPECT_EQ(app.sent().at(0).data.at(0), 0);
}

TEST_F(Pool, ThreeLevelsStartFromTheirDefaultsAndShareOneFrame) {
    comfort = 1;
    mode.Mode = PoolMode::Programmed;
    mode.i16Consigne_Piscine_Normal = 450;
    app.open<Piscine>().sent();
    // Reduced and comfort are zero and show 15.0 and 25.0; normal holds 450 and is bounded to 40.0
    // on the slider.
    EXPECT_EQ(slidersOf(app), "15.0°c | 40.0°c | 25.0°c");
    EXPECT_FALSE(app.tap("AUTO_PROG_PISC").pictures().filter("Piscine_Reduit").isEmpty());

    app.back().tap("NIVEAU_REDUIT", "AUGMENTER").tap("NIVEAU_CONFORT", "DIMINUER").back().wait(500ms);
    // Only the levels that were moved change: 0x97 is 151, one step above 15.0, and 0xF9 is 249,
    // one step below 25.0. Normal goes out as the stored 450, not as the 40.0 displayed.
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(16, 10, hex("02 00 97 00 C2 01 F9 00 00 00 00 00 00 00 00 00"))));
}

TEST_F(Pool, ARefusedChangeShowsWhatTheHeatPumpKept) {
    comfort = 0;
    mode.Mode = PoolMode::Programmed;
    mode.i16Consigne_Piscine_Normal = 250;
    // The heat pump has to hold the same record, since a refused write brings its values back to
    // the screen.
    app.controller().sMode_Piscine_III = mode;
    app.open<Piscine>().sent();
    app.heatPump.spoilAnswer(Fault::Kept);
    app.tap("NIVEAU_NORMAL", "AUGMENTER").wait(500ms);
    EXPECT_EQ(slidersOf(app), "25.1°c");
    app.sent();
    EXPECT_EQ(slidersOf(app.update()), "25.0°c");

    app.heatPump.spoilAnswer(Fault::Kept);
    app.tap("ARRET");
    app.sent();
    EXPECT_EQ(tilesOf(app.update()), "Arret +Prog_Pisc");
    EXPECT_EQ(mode.Mode, PoolMode::Programmed);
}

}  // namespace
}  // namespace kelvio
