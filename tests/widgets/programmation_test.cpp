/*
 * Checks the bar of a day's programme, its ruler and the level buttons by the names of the
 * pictures they paint and the hours they report. Some values are given as functions over local
 * variables; the tests change those and expect the next update to show it.
 */
#include "widgets/programmation.h"

#include "support/ui/bench.h"
#include "widgets/layout.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using Bar = PacBarreProgrammation;

constexpr LevelPictures pictures{"OFF", "Chaud_Reduit", "Chaud_Confort", "Chaud_Confortp"};

// Updates first, so that a changed look is painted, then keeps the four quarters of the first hour
// without their common prefix.
QStringList firstHour(Bench& bench) {
    return bench.update().pictures().first(4).replaceInStrings("Barre_Prog_hebdo_L5xh24_", "");
}

TEST(DayBar, DrawsEachQuarterAndReportsTheHourTapped) {
    // 0xE4 is 11 10 01 00 in binary. Read from the lowest pair up, its quarters are levels 0, 1, 2
    // and 3.
    Bar::Look look{.hours = {0xE4}};
    std::vector<int> hours;
    Bench bench(new Bar(
        Bar::Form::Week, DayOfWeek::Sunday, pictures, [&] { return look; },
        [&](int hour) { hours.push_back(hour); }));
    EXPECT_EQ(bench.pictures().size(), 96);
    EXPECT_THAT(firstHour(bench), ElementsAre("OFF", "Chaud_Reduit", "Chaud_Confort", "Chaud_Confortp"));
    // With one bit only the lower bit of each pair counts, so 0, 1, 2, 3 become 0, 1, 0, 1.
    look.bits = LevelBits::One;
    EXPECT_THAT(firstHour(bench), ElementsAre("OFF", "Chaud_Reduit", "OFF", "Chaud_Reduit"));

    QWidget& bar = bench.find("DIMANCHE_SHORT");
    // An hour is 768 / 24 = 32 px wide: 210 / 32 gives hour 6 and 760 / 32 gives 23.
    bench.tap(bar, {10, 20}).tap(bar, {210, 20}).tap(bar, {760, 20});
    EXPECT_THAT(hours, ElementsAre(0, 6, 23));
}

TEST(DayBar, TheEditingFormReportsThePressEveryMoveAndTheArrowKeys) {
    std::vector<int> hours;
    Bench bench(new Bar(Bar::Form::Editing, DayOfWeek::Monday, pictures,
                        Bar::Look{.zoomFirst = 5, .zoomLast = 11}, [&](int hour) { hours.push_back(hour); }));
    bench.press(bench.find<Bar>(), {210, 60}).moveTo({400, 60});
    bench.update().moveTo({800, 200}).moveTo({-10, 60}).moveTo({-40, 60}).release();
    // Positions outside the bar are reported unclamped: 800 / 32 is 25, -10 rounds towards zero to
    // 0, and -40 gives -1. The release adds no report.
    EXPECT_THAT(hours, ElementsAre(6, 12, 25, 0, -1));

    hours.clear();
    bench.drag(bench.find<Bar>(), {210, 5}, {400, 5});
    bench.key(Qt::Key_Tab).key(Qt::Key_Left).key(Qt::Key_Right);
    // The drag near the top edge reports nothing. Both keys count from the first zoomed hour, 5,
    // which stays put because the look is fixed.
    EXPECT_THAT(hours, ElementsAre(4, 6));
}

TEST(DayBar, TheRulerNamesEveryOtherHourWithinItsBox) {
    Bench bench(new PacBarreGraduation);
    EXPECT_EQ(bench.texts().join(' '), "0 2 4 6 8 10 12 14 16 18 20 22 24");
    for (const auto& drawn : bench.painted().words) EXPECT_FALSE(drawn.cut) << drawn.text.toStdString();
}

TEST(LevelButton, ShowsItsLevelAndActsEvenWhenBlank) {
    QString text;
    Bench bench(new PacBoutonProgrammation(
        "span", "Chaud_Zoom", [&] { return text; }, [&] { text = "20.5°C"; }));
    EXPECT_THAT(bench.pictures(), ElementsAre("Bouton_Prog_L56xh37_Chaud_Zoom"));
    EXPECT_THAT(bench.tap("span").texts(), ElementsAre("20.5°C"));
}

}  // namespace
}  // namespace kelvio
