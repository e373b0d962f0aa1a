/*
 * Drives small layouts through a Bench, which plays the finger, the keys and the passing of time,
 * and then reads back what was painted, where controls stand and how often their actions ran. The
 * first tests cover updates, hidden controls and the fitting of text. The later ones cover taps,
 * holds that repeat, and swipes, with the times of the repeats checked to the millisecond.
 */
#include "support/ui/bench.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/pressable.h"
#include "widgets/scrolling.h"

namespace kelvio {
namespace {

using testing::ElementsAre;

Control* button(const char* name, Action action) {
    return (new Pressable(std::move(action)))->named(name);
}

TEST(Control, AnUpdateRepaintsOnlyWhatChanged) {
    QString first = "one";
    Bench bench(row({label([&] { return first; }), label("two")}));
    EXPECT_EQ(bench.repaintsDuring([&] { bench.update(); }), 0);

    first = "three";
    EXPECT_EQ(bench.repaintsDuring([&] { bench.update(); }), 3);  // the label, its row and the window
    EXPECT_THAT(bench.texts(), ElementsAre("three", "two"));
}

TEST(Control, AHiddenControlGivesUpOrKeepsItsPlaceAndIsNotRead) {
    bool shown = false;
    // Reading the text while the label is hidden fails the test, which is how the last part of the
    // test's name is checked.
    const auto guarded = [&] {
        EXPECT_TRUE(shown);
        return "a";
    };
    const auto isShown = [&] { return shown; };
    // Without gaps the widths are exact: a label hidden by when() leaves all 768 to its neighbour,
    // while one under keepingPlace() still holds its half, 384.
    Bench bench(column({row({when(isShown, label(guarded)), label("b")})->withGap(0),
                        row({keepingPlace(isShown, label("c")), label("d")})->withGap(0)}));
    EXPECT_EQ(bench.find("b").width(), 768);
    EXPECT_EQ(bench.find("d").width(), 384);

    shown = true;
    EXPECT_THAT(bench.update().texts(), ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(bench.find("b").width(), 384);
}

TEST(Control, TextShrinksThenWrapsThenIsCut) {
    const auto isCut = [](const char* text, int maxLines, double size = 18, double width = 100) {
        Bench bench(label(text, {.size = size, .maxLines = maxLines})->withWidth(width)->withHeight(60));
        return bench.painted().words.at(0).cut;
    };
    EXPECT_FALSE(isCut("Rafraîchissement", 1));
    EXPECT_TRUE(isCut("Rafraîchissement du salon", 1));
    EXPECT_FALSE(isCut("Rafraîchissement du salon", 2));
    EXPECT_TRUE(isCut("Rafraîchissementdusalon", 2));
    // The text of a small window, already at the least size, shrinks as far as a larger one's.
    EXPECT_FALSE(isCut("Rafraîchissement", 1, 12, 100.0 * 12 / 18));
    // Two thirds of the size in two thirds of the width fits as before; half of that width is too
    // little even after shrinking.
    EXPECT_TRUE(isCut("Rafraîchissement", 1, 12, 100.0 * 12 / 18 / 2));
}

TEST(Pressable, ActsOnATapOrAKeyButNotWhenThePressLeavesIt) {
    int taps = 0;
    Bench bench(row({button("go", [&] { ++taps; }), label("beside")}));
    bench.tap("go");
    EXPECT_EQ(taps, 1);
    // The row shares 768 between two controls, so a drag that ends at 600 lifts over the label and
    // must not count as a tap.
    bench.drag(bench.find("go"), {10, 10}, {600, 10});
    EXPECT_EQ(taps, 1);
    // Tab gives the button the focus; Space and Return then act once each, taking the count from 1
    // to 3.
    bench.key(Qt::Key_Tab).key(Qt::Key_Space).key(Qt::Key_Return);
    EXPECT_EQ(taps, 3);
}

TEST(Pressable, AHoldRepeatsFasterAndFaster) {
    std::vector<Millis> steps;
    // The action needs the clock of a bench that is built only after it, so it goes through a
    // pointer that is set before the first press.
    Bench* running = nullptr;
    Bench bench(
        (new Pressable([&] { steps.push_back(running->clock().now()); }))->repeating()->named("more"));
    running = &bench;

    bench.hold(bench.find("more"), 7030ms);
    // The first step comes at 700 ms, the next five are 200 ms apart, up to 1700, and the sixth
    // gap is 180. By the end the gap is 20: steps at 6980, 7000 and 7020, with the next one due
    // after the release at 7030.
    ASSERT_EQ(steps.size(), 56u);
    EXPECT_EQ(steps[0], 700ms);
    EXPECT_EQ(steps[5], 1700ms);
    EXPECT_EQ(steps[6], 1880ms);
    EXPECT_EQ(steps[53], 6980ms);
    EXPECT_EQ(steps[55], 7020ms);

    steps.clear();
    bench.hold(bench.find("more"), 950ms);
    // The second press begins at 7030 and starts again at the slow pace: 700 ms, then 200.
    EXPECT_THAT(steps, ElementsAre(7730ms, 7930ms));
}

TEST(Pressable, ARepeatSurvivesUpdatesAndStopsWhenItsControlIsHidden) {
    int steps = 0;
    Bench bench(
        when([&] { return steps < 3; }, (new Pressable([&] { ++steps; }))->repeating()->named("more")));
    bench.press(bench.find("more"), {5, 5}).wait(750ms);
    // The update falls between the first step at 700 ms and the second at 900, so it must not
    // restart the hold. After the third step the condition is false, and the rest of the 5 s adds
    // nothing.
    bench.update().wait(5s).release();
    EXPECT_EQ(steps, 3);
}

TEST(Pressable, AHoldGoesOnWhenTheFingerSlidesOffAndEndsWhenItLifts) {
    int steps = 0;
    Bench bench(
        scrolling(column({(new Pressable([&] { ++steps; }))->repeating()->named("more")->withHeight(40),
                          label("beside"), gap(2000)})));
    QWidget& more = bench.find("more");
    const QPoint place = more.mapTo(&bench.window(), QPoint());
    bench.press(more, {5, 5}).wait(750ms);
    bench.moveTo({5, 60}).moveTo({5, 300}).wait(1s);
    EXPECT_EQ(steps, 6) << "at 700 ms, then every 200 ms";
    EXPECT_EQ(more.mapTo(&bench.window(), QPoint()), place) << "the list around it did not take the press";
    bench.release().wait(1s);
    EXPECT_EQ(steps, 6);

    bench.press(bench.find("more"), {5, 5}).wait(200ms).moveTo({5, 300}).wait(5s).release();
    EXPECT_EQ(steps, 6) << "slid off before the hold: neither a hold nor a tap";
}

TEST(Pressable, ARepeatStopsWhenItsControlIsCoveredDisabledOrDestroyed) {
    const std::function<void(Bench&)> interruptions[] = {
        [](Bench& bench) { bench.find("more").parentWidget()->hide(); },
        [](Bench& bench) { bench.find("more").setEnabled(false); },
        [](Bench& bench) { delete &bench.find("more"); },
    };
    for (const auto& interrupt : interruptions) {
        int steps = 0;
        Bench bench(row({(new Pressable([&] { ++steps; }))->repeating()->named("more"), label("beside")}));
        bench.press(bench.find("more"), {5, 5}).wait(750ms);
        // The interruption falls 50 ms after the first step and 150 ms before the second is due,
        // so any later step would come from a hold that outlived its control.
        interrupt(bench);
        bench.wait(5s).release();
        EXPECT_EQ(steps, 1);
    }
}

TEST(SwipeArea, TakesAFastHorizontalDragFromTheButtonUnderIt) {
    int swipes = 0;
    int taps = 0;
    Bench bench(swipeArea(button("tile", [&] { ++taps; }), [&] { ++swipes; }));
    QWidget& tile = bench.find("tile");

    bench.drag(tile, {300, 100}, {100, 100}).drag(tile, {100, 100}, {300, 120});
    EXPECT_EQ(swipes, 2);
    // This drag covers 102 px, but only 2 of them in the last 100 ms: the speed at the end
    // decides, not the distance. It counts as no tap either.
    bench.press(tile, {100, 100})
        .wait(1s)
        .moveTo({200, 100})
        .wait(100ms)
        .moveTo({202, 100})
        .release();  // 20 px/s
    EXPECT_EQ(swipes, 2);
    EXPECT_EQ(taps, 0);
}

}  // namespace
}  // namespace kelvio
