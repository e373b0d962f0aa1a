/*
 * Puts selectors, keyboards, text fields and scrolling lists on a Bench, works them by tap, key,
 * hold, drag or wheel, and checks the values they report and the texts they show. Many are bound
 * to a local variable, so one variable shows both what the control wrote and what it reads.
 * Several tests turn on when a control reads that variable again, since some keep their own copy
 * between updates.
 */
#include "support/ui/bench.h"
#include "widgets/bool_select.h"
#include "widgets/buttons.h"
#include "widgets/keyboards.h"
#include "widgets/label.h"
#include "widgets/number_select.h"
#include "widgets/scrolling.h"
#include "widgets/text_field.h"

namespace kelvio {
namespace {

using testing::ElementsAre;

const Items colours{{10, "red"}, {20, "green"}, {30, "blue"}};

TEST(ListSelect, WrapsAroundInBothDirectionsByTapOrByKey) {
    int value = 10;
    Bench bench(list("Colour", value, colours));
    bench.previous("Colour");
    EXPECT_EQ(value, 30);
    EXPECT_THAT(bench.texts(), ElementsAre("Colour", "blue"));
    bench.next("Colour");
    EXPECT_EQ(value, 10);
    // Tab gives the list the focus. From 10 the keys go to 20, 30 and back to 20.
    bench.key(Qt::Key_Tab).key(Qt::Key_Right).key(Qt::Key_Right).key(Qt::Key_Left);
    EXPECT_EQ(value, 20);
}

TEST(ListSelect, AnUnlistedValueShowsTheFirstItemAndStaysUntilAStep) {
    int value = 99;
    Bench bench(row({list("Colour", value, colours), list("Single", value, {{1, "only"}})}));
    EXPECT_EQ(bench.valueOf("Colour"), "red");
    EXPECT_EQ(value, 99);
    EXPECT_THROW(bench.next("Single"), std::runtime_error);  // one item has no arrows
    // The step counts from the item shown, the first, and not from the unlisted 99, so it lands on
    // the second.
    bench.next("Colour");
    EXPECT_EQ(value, 20);
}

TEST(Selectors, SomeTakeThePagesValueOnceAndAgainWhenTheyComeBack) {
    int value = 0;
    bool shown = true;
    const Items bits{{0, "0"}, {1, "1"}};
    const StateTexts states{"0", "1"};
    // The left column holds the four controls that keep the value they first took, the right
    // column the four that read it again at each update.
    Bench bench(when(live(shown),
                     row({column({list("list", value, bits), smallList("small", value, bits),
                                  number("number", value, {.min = 0, .max = 9, .display = Display::Int}),
                                  toggle("toggle", value, states)}),
                          column({compactList("compact", value, bits),
                                  number("forced", value,
                                         {.min = 0, .max = 9, .display = Display::Int, .forceRefresh = true}),
                                  detailRow(
                                      "detail", live(value), [] {}, states),
                                  yesNo("question", value, NoFirst, {"1", "0"})})})));
    // Each control shows its value as a single digit, so the joined string has one place per
    // control in the order of the names.
    const auto values = [&] {
        QString all;
        for (const char* name :
             {"list", "small", "number", "toggle", "compact", "forced", "detail", "question"}) {
            all += bench.valueOf(name);
        }
        return all;
    };

    value = 1;
    bench.update();
    // The left column still shows the old 0 while the right one has followed the variable to 1.
    EXPECT_EQ(values(), "00001111");
    shown = false;
    // This update is what lets the controls notice that they are hidden. If shown went straight
    // back to true, they would have no return on which to read the value again.
    bench.update();
    shown = true;
    bench.update();
    EXPECT_EQ(values(), "11111111");
}

TEST(NumberSelect, ShowsEveryDisplayForm) {
    // Times are whole minutes, except that MinSec counts seconds. Hour goes round with the day, so
    // 1500 minutes, or 25 hours, reads 1 H 00; Duration does not, and 65535 gives 1092 hours and
    // 15 minutes. A zero reads OFF in both, unless noOff is set for Hour, and unlimited in Minute.
    const std::tuple<double, NumberRange, const char*> cases[] = {
        {35, {.display = Display::Int, .addText = "%"}, "35%"},
        {20, {}, "20.0"},
        {-0.5, {.display = Display::Decimal, .addText = "°c"}, "-0.5°c"},
        {0, {.display = Display::Hour}, "OFF"},
        {0, {.display = Display::Hour, .noOff = true}, "0 H 00"},
        {65, {.display = Display::Hour}, "1 H 05"},
        {1500, {.display = Display::Hour}, "1 H 00"},
        {0, {.display = Display::Duration}, "OFF"},
        {65535, {.display = Display::Duration}, "1092 H 15"},
        {0, {.display = Display::MinSec}, "0 min 0 sec"},
        {75, {.display = Display::MinSec}, "1 min 15 sec"},
        {0, {.display = Display::Minute}, "Illimité"},
        {45, {.display = Display::Minute, .addText = "x"}, "45 min x"},
    };
    for (auto [value, range, text] : cases) {
        EXPECT_THAT(Bench(number("N", value, range)).texts(), ElementsAre("N", text));
    }
}

TEST(NumberSelect, TestsItsBoundsBeforeEachStepAndReportsEveryPress) {
    struct Case {
        double start;
        NumberRange range;
        std::string_view presses;
        std::vector<double> reports;
    };
    // The bound is tested before the step and not after it: 64.5 is below 65, so it moves to 65.5,
    // and only the next press stays put, though it still reports. In the Hour and Duration cases a
    // step that reaches a bound reports 0 instead, and the next press goes on from there to the
    // opposite end: 119 gives 0, then 60. Where lower is given, it stops the steps before min
    // does.
    const Case cases[] = {
        {64, {35, 65}, "++", {65, 65}},
        {64.5, {35, 65}, "++", {65.5, 65.5}},
        {20.1, {0, 30, 0.1}, "+-", {20.2, 20.1}},
        {5, {.min = 0, .max = 9, .lower = 4}, "--", {4, 4}},
        {119, {60, 120, 1, Display::Hour}, "++", {0, 60}},
        {61, {60, 120, 1, Display::Hour}, "--", {0, 120}},
        {1320, {0, 1380, 60, Display::Hour}, "+-", {0, 0}},
        {719, {30, 720, 1, Display::Duration}, "++-", {0, 30, 0}},
    };
    for (const Case& each : cases) {
        std::vector<double> reports;
        // The binding holds a fixed start and its setter only records, so the second press can
        // build on the first only through the number that the control itself keeps.
        Bench bench(number("N", {each.start, [&](double value) { reports.push_back(value); }}, each.range));
        for (const char press : each.presses) press == '+' ? bench.next("N") : bench.previous("N");
        EXPECT_EQ(reports, each.reports) << "from " << each.start;
    }
}

TEST(NumberSelect, AHoldRepeatsAndIsNoTap) {
    int held = 205;
    Bench bench(number("N", inTenths(held), {0, 30, 0.1, Display::Decimal}));
    bench.hold(bench.find("N", "SUIVANT"), 1150ms);
    // 205 stands for 20.5. Steps at 700, 900 and 1100 ms add three tenths, and the release at 1150
    // adds no further one.
    EXPECT_EQ(held, 208);
    // Let go at 600 ms, before the first repeat: too long for a tap and too short for a step, so
    // nothing changes.
    bench.hold(bench.find("N", "PRECEDENT"), 600ms);
    EXPECT_EQ(held, 208);
}

TEST(BoolSelect, SwitchesOnItsButtonOrRedirectsFromItsWholeRow) {
    bool on = true;
    int redirects = 0;
    Bench bench(column({toggle("switch", on), detailRow("detail", live(on), [&] { ++redirects; })}));
    // The row is 768 wide: 100 falls on its label and 740 on the button at its right end.
    const QPointF onLabel(100, 20), onButton(740, 20);

    bench.tap(bench.find("switch"), onLabel);
    EXPECT_TRUE(on);
    bench.tap(bench.find("switch"), onButton);
    EXPECT_FALSE(on);
    bench.tap(bench.find("detail"), onLabel).tap(bench.find("detail"), onButton);
    EXPECT_EQ(redirects, 2);
    // The second row was never switched; it shows OFF because it reads the variable that the first
    // one changed.
    EXPECT_THAT(bench.texts(), ElementsAre("switch", "OFF", "detail", "OFF"));
}

TEST(YesNo, ReportsEveryTapAndHighlightsOnlyWhatThePageHolds) {
    std::vector<bool> reports;
    Bench bench(yesNo("Q", {true, [&](bool answer) { reports.push_back(answer); }}, NoFirst));
    bench.tap("YES").tap("NO");
    EXPECT_THAT(reports, ElementsAre(true, false));
    // The buttons are found by their keys but show French words, with NO on the left as NoFirst
    // asks.
    EXPECT_THAT(bench.texts(), ElementsAre("Q", "NON", "OUI"));
    // The page still holds true after the tap on NO, so the green picture stays on YES.
    EXPECT_THAT(bench.pictures(), ElementsAre("Bouton_L85xh53_Beige", "Bouton_L85xh53_Vert"));
}

TEST(ZoneChoice, EachButtonSwitchesItsOwnZone) {
    bool first = true, second = false;
    Bench bench(new PacChoixZone({"Salon", first}, {"Étage", second}));
    // The button carries the present state of its zone, so a tap on ON switches the zone off and a
    // tap on OFF switches it on.
    bench.tap("Salon", "ON");
    EXPECT_FALSE(first || second);
    bench.tap("Étage", "OFF");
    EXPECT_TRUE(!first && second);
}

TEST(Keyboards, ReportTheKeysAsShown) {
    QString log;
    const auto key = [&](const QString& text) { log += text; };
    const auto erase = [&] { log += '<'; };
    const auto check = [&] { log += '!'; };
    Bench(new NumericKeyboard(key, erase, check)).tap("7").tap("0").tap("EFFACER").validate();
    // Starts in capitals; after MAJUSCULES the keys are found, and reported, in small letters. The
    // log goes on from the numeric keyboard, where '<' stands for the erase key and '!' for the
    // check.
    Bench(new AzertyKeyboard(key, erase, check))
        .tap("A")
        .tap("MAJUSCULES")
        .tap("z")
        .tap("ESPACE")
        .tap("@")
        .validate();
    EXPECT_EQ(log, "70<!Az @!");
}

TEST(Keyboards, GrowWithTheWindow) {
    Bench bench(new NumericKeyboard([](const QString&) {}, [] {}, [] {}));
    const QWidget& key = bench.find("7");
    EXPECT_EQ(key.size(), QSize(40, 40));
    bench.resize({1920, 1080});
    // The window grows from 768 to 1920, that is 2.5 times, and so does the key. The reference
    // taken before stays valid, so the key is resized and not built anew.
    EXPECT_EQ(key.size(), QSize(100, 100));
}

TEST(TextField, AnUpdateLeavesTypingAloneAndRepaintsNothing) {
    QString submitted;
    Bench bench(new TextField(
        {.hint = "Name", .maxLength = 5, .submitted = [&](QString text) { submitted = text; }}));
    // Left puts the cursor between the two letters. Had the update reset the text or the cursor,
    // the b typed after it would not land there and the result would not be abcde.
    bench.tap("Name").type("ac").key(Qt::Key_Left);
    EXPECT_EQ(bench.repaintsDuring([&] { bench.update(); }), 0);
    bench.type("b").key(Qt::Key_End).type("defg").key(Qt::Key_Return);
    // The field holds abc when defg is typed at its end; the limit of five lets in only d and e.
    EXPECT_EQ(submitted, "abcde");
}

TEST(ScrollArea, ScrollsByWheelAndByADragThatBeginsOnAButton) {
    int taps = 0;
    Controls buttons;
    for (int i = 0; i < 30; ++i) buttons.push_back(button(QString::number(i), [&] { ++taps; }));
    ScrollArea* area = scrolling(column(buttons));
    Bench bench(area);

    bench.press(bench.find("5"), {50, 20}).moveTo({50, -80});
    // The pause before the last 20 px leaves the finger slow at its release, so the list does not
    // coast and stands at exactly 20 + 100 = 120.
    bench.update().wait(1s).moveTo({50, -100}).release();
    EXPECT_EQ(area->position(), 120);
    EXPECT_EQ(taps, 0);
    bench.wheel(*area, 1);
    EXPECT_GT(area->position(), 120);

    const int before = area->position();
    bench.drag(*area, {50, 300}, {50, 200}).wait(5s);
    // The finger moved only 100 px, so anything beyond that comes from the coasting during the 5
    // s.
    EXPECT_GT(area->position(), before + 200);  // a flick coasts on
}

TEST(ScrollArea, ScrollsByKeyAndKeepsTheFocusInView) {
    Controls buttons;
    for (int i = 0; i < 30; ++i) buttons.push_back(button(QString::number(i), [] {}));
    ScrollArea* area = scrolling(column(buttons));
    Bench bench(area);

    bench.key(Qt::Key_Tab).key(Qt::Key_Down);
    EXPECT_GT(area->position(), 0);
    // Setting the focus in code must scroll just as moving it by key would, since the button lies
    // far below the view.
    bench.find("25").setFocus();
    EXPECT_TRUE(bench.shows("25"));
}

TEST(ScrollArea, KeepsItsPlaceThroughAResize) {
    Controls buttons;
    for (int i = 0; i < 30; ++i) buttons.push_back(button(QString::number(i), [] {}));
    ScrollArea* area = scrolling(column(buttons));
    Bench bench(area);
    // How far down the list the view begins, in buttons.
    const auto place = [&] { return area->position() / double(bench.find("1").y() - bench.find("0").y()); };

    bench.wheel(*area, 4);
    const double scrolled = place();
    ASSERT_GT(scrolled, 1);
    for (const QSize size :
         {QSize(1920, 1080), QSize(512, 288), QSize(1, 1), QSize(200, 600), QSize(768, 432)}) {
        bench.resize(size);
        // A tiny window is passed through without a check, but its effect is not lost: the sizes
        // after it would show a place that was forgotten there.
        if (size.height() > 100) {
            EXPECT_NEAR(place(), scrolled, 0.05) << size.width();
        }
    }
}

TEST(ValueTable, RepaintsOnlyWhenARowChanges) {
    QString second = "2.0";
    Bench bench(scrolling(new ValueTable(
        [&] {
            return std::vector<Line>{{"a", "1.0"}, {"b", second}};
        },
        true)));
    EXPECT_EQ(bench.repaintsDuring([&] { bench.update(); }), 0);

    second = "2.5";
    Painted repainted;
    // The inspector records the words painted while it is set. It is taken away again because the
    // bench outlives the record it points to.
    bench.ui().inspector = &repainted;
    bench.update();
    bench.ui().inspector = nullptr;
    // Two words, the name and value of the second row, prove that the unchanged first row was not
    // painted again.
    ASSERT_EQ(repainted.words.size(), 2u);
    EXPECT_EQ(repainted.words[0].text, "2 : b");
    EXPECT_EQ(repainted.words[1].text, "2.5");
}

}  // namespace
}  // namespace kelvio
