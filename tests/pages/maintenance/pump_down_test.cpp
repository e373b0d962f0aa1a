/*
 * Drives the PUMP_DOWN menu against a test heat pump and checks which sub-commands arrive, second
 * by second, as the low pressure falls and comes back. The fixture first aligns the clock with the
 * once-a-second update, so that a call of secondAt spans one update and hands over the orders
 * gathered since the previous call. Orders caused by a tap or by the opening therefore stand first
 * in the next list.
 */
#include "pages/maintenance/menus.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int pump = 29;
constexpr int stop = 30;

class PumpDownProcedure : public testing::Test {
protected:
    // Finds the once-a-second update by the stop that it sends, and leaves the clock between two of them.
    PumpDownProcedure() {
        app.open<FonctionAvanceePage>().tap("PUMP_DOWN").wait(2s);
        const std::size_t before = app.heatPump.received.size();
        // Steps of 25 ms find the update closely enough, and fifty of them, 1.25 s, cover more
        // than one period, so the search ends even if nothing is sent.
        for (int tries = 0; tries < 50 && app.heatPump.received.size() == before; ++tries) app.wait(25ms);
        // Resting 300 ms past an update puts the next one about 700 ms into the one-second wait of
        // secondAt, away from both edges.
        app.back().wait(300ms);
        app.heatPump.received.clear();
        app.tap("PUMP_DOWN");
    }

    // Lets one update pass at that low pressure; gives the sub-commands that have reached the controller.
    std::vector<int> secondAt(int lowPressure) {
        // Pressures are in tenths: -3 is shown as -0.3 and 120 as 12.0.
        app.controller().cyclFrigo.sCyclRegFriPac.sRegFriPacTorix.sInPress = {
            .i16InPressionBP410 = lowPressure, .i16InPressionHP410 = 120};
        app.heatPump.sendCyclicFrames();
        app.wait(1s);
        std::vector<int> orders;
        for (const Frame& frame : std::exchange(app.heatPump.received, {})) orders.push_back(frame.scom);
        return orders;
    }

    App app = connected();
};

TEST_F(PumpDownProcedure, PumpsUntilTheLowSideIsEmptyThenStopsOnce) {
    EXPECT_THAT(secondAt(85), ElementsAre(stop, stop)) << "at the opening, then at the update";
    EXPECT_TRUE(app.shows("PUMP_DOWN_TEXT"));

    app.tap("YES");
    EXPECT_THAT(secondAt(85), ElementsAre(pump, pump));
    EXPECT_THAT(secondAt(-3), ElementsAre(pump));
    EXPECT_THAT(app.texts(), IsSupersetOf({"Pression HP410 : 12.0", "Pression BP410 : -0.3"}));
    EXPECT_THAT(secondAt(-4), ElementsAre(pump));
    EXPECT_TRUE(app.shows("PUMP_DOWN_TEXT_1"));
    // Once -4 has been reached, a return to 10 counts as success and sends one stop; the 11 of the
    // next test is already a failure.
    EXPECT_THAT(secondAt(10), ElementsAre(stop));
    EXPECT_TRUE(app.shows("PUMP_DOWN_TEXT_2"));
    EXPECT_THAT(secondAt(10), IsEmpty());
    EXPECT_TRUE(app.shows("PUMP_DOWN_TEXT_3"));

    app.validate().tap("PUMP_DOWN");
    EXPECT_THAT(secondAt(10), ElementsAre(pump, pump)) << "the menu remembers the choice, not the progress";
    EXPECT_EQ(app.valueOf("MODE_COMMANDE_PROCEDURE"), app.words("YES"));
}

TEST_F(PumpDownProcedure, FailsWhenThePressureComesBackAndCanStartAgain) {
    secondAt(85);
    app.tap("YES");
    secondAt(-4);
    EXPECT_THAT(secondAt(11), IsEmpty());
    EXPECT_THAT(secondAt(0), IsEmpty());
    EXPECT_TRUE(app.shows("PUMP_DOWN_TEXT_4"));

    app.tap("YES").tap("NO");
    // The pump order comes from the tap on YES, the first stop from the tap on NO, the second stop
    // from the update.
    EXPECT_THAT(secondAt(0), ElementsAre(pump, stop, stop));
}

TEST_F(PumpDownProcedure, GoesOnUnderTheAlarmList) {
    app.tap("YES");
    secondAt(85);
    app.tap("ALARMES");
    EXPECT_EQ(app.page(), "AlarmePage");
    EXPECT_THAT(secondAt(85), ElementsAre(pump));
    EXPECT_THAT(secondAt(-4), ElementsAre(pump));
    EXPECT_THAT(secondAt(10), ElementsAre(stop));
    EXPECT_THAT(secondAt(10), IsEmpty());

    app.back();
    EXPECT_TRUE(app.shows("PUMP_DOWN_TEXT_3"));
    EXPECT_THAT(secondAt(10), IsEmpty()) << "coming back into view sends nothing";
}

TEST_F(PumpDownProcedure, RepeatsDoNotPileUpBehindLostAnswers) {
    const auto secondsAt = [this](int lowPressure, int seconds) {
        std::vector<int> orders;
        for (int second = 0; second < seconds; ++second)
            std::ranges::copy(secondAt(lowPressure), back_inserter(orders));
        return orders;
    };
    secondAt(85);
    app.heatPump.answers = false;
    app.tap("YES");
    secondsAt(85, 12);
    app.tap("NO");
    // At most the command already written, then the stop.
    EXPECT_THAT(secondsAt(85, 20), ElementsAre(stop, stop, stop, stop));

    app.tap("YES");
    secondsAt(85, 12);
    app.back();
    EXPECT_THAT(secondsAt(85, 20), IsEmpty());
}

TEST_F(PumpDownProcedure, PaintingResizingAndLeavingSendNothing) {
    app.tap("YES");
    // Empties the list, so that an order sent by the repaint or by leaving would show up below.
    secondAt(85);
    app.resize({1000, 600}).painted();
    app.back();
    EXPECT_THAT(secondAt(85), IsEmpty());
}

}  // namespace
}  // namespace kelvio
