/*
 * Drives the sliders and curve editors with simulated presses, keys and waits, then checks the
 * values they report and what they paint. A Kept page sits at the far end of a binding: the widget
 * reads its value and writes reports back into it. A test that changes that value by hand calls
 * bench.update() before it uses the widget again. The fixtures rely on declaration order: page,
 * then widget, then the bench that shows it.
 */
#include "support/ui/bench.h"
#include "widgets/curve_editors.h"
#include "widgets/slider_hysteresis.h"
#include "widgets/slider_temperature.h"

namespace kelvio {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

// A page that keeps whatever it is told.
template <class T>
struct Kept {
    T value;
    std::vector<T> reports{};

    Binding<T> binding() {
        // Both lambdas hold this, so a Kept must neither move nor die while a widget is bound to
        // it. A report is stored before it is logged, so the next read returns it.
        return {[this] { return value; }, [this](T reported) { reports.push_back(value = reported); }};
    }
};

QPointF along(const Track& slider, double fraction) {
    return {slider.track().left() + fraction * slider.track().width(), slider.track().center().y()};
}

// A board whose grid is the bench's pixels.
Control* chart(Track* track, const QRectF& plot) {
    auto* board = new Board({768, 432});
    track->layOver(*board, plot);
    return board;
}

struct SetPointSlider : testing::Test {
    Kept<double> page{20.0};
    Bench bench{new PacSliderTemperature("room", page.binding(), 12, 30, SliderColor::VertFonce)};
    Track& track = bench.find<Track>();
};

TEST_F(SetPointSlider, ButtonsAndKeysStepByATenthAndStopAtTheBounds) {
    EXPECT_THAT(bench.pictures(),
                ElementsAre("reglage_consigne_vert_fonce_moins", "reglage_consigne_vert_fonce_plus"));
    bench.tap("room", "DIMINUER").key(Qt::Key_Tab).key(Qt::Key_Tab).key(Qt::Key_Right).key(Qt::Key_Right);
    EXPECT_THAT(page.reports, ElementsAre(19.9, 20.0, 20.1));
    EXPECT_EQ(bench.valueOf("room"), "20.1°c");

    // Replacing the whole struct also empties reports. The 35 is shown as the upper bound, 30.0;
    // there AUGMENTER reports nothing, and DIMINUER steps from 30 to 29.9.
    page = {35.0};
    EXPECT_THAT(bench.update().texts(), ElementsAre("30.0°c"));
    EXPECT_FALSE(bench.painted().words[0].cut);
    bench.tap("AUGMENTER").tap("DIMINUER");
    EXPECT_THAT(page.reports, ElementsAre(29.9));
}

TEST_F(SetPointSlider, AHeldButtonRepeatsThroughUpdatesUntilTheSliderIsHidden) {
    // The button is held for 1100 + 780 = 1880 ms, 20 ms short of the 200 ms mark at 1900, and
    // seven steps of 0.1 take 20.0 to 20.7. The update in between must not restart the count.
    bench.press(bench.find("AUGMENTER"), {5, 5}).wait(500ms + 3 * 200ms);
    bench.update().wait(3 * 200ms + 180ms);
    EXPECT_EQ(page.value, 20.7);

    bench.find<PacSliderTemperature>().hide();
    bench.wait(5s).release();
    EXPECT_EQ(page.value, 20.7);
}

TEST_F(SetPointSlider, ATapLandsOnTheRealTrackAndNeverOutsideTheBounds) {
    for (const QSize size : {QSize(768, 432), QSize(1500, 500)}) {
        page.reports.clear();
        // The object expression is evaluated before the arguments, so along() measures the track
        // after the resize. On a scale of 12 to 30, 0.75 gives 12 + 0.75 * 18 = 25.5.
        bench.resize(size).tap(track, along(track, 0.75));
        bench.tap(track, {1, track.height() / 2.0}).tap(track, {track.width() - 1.0, track.height() / 2.0});
        EXPECT_THAT(page.reports, ElementsAre(25.5, 12.0, 30.0));
    }
}

TEST_F(SetPointSlider, ADragFollowsThePointerThroughAnUpdate) {
    bench.press(track, track.thumbs()[0]).moveTo(along(track, 0.5));
    EXPECT_EQ(page.value, 21.0);

    // A value that arrives during a drag does not win over the pointer: 0.6 gives 12 + 10.8 =
    // 22.8, even 90 pixels below the track.
    page.value = 15;
    bench.update().moveTo(along(track, 0.6) + QPointF(0, 90));
    EXPECT_EQ(page.value, 22.8);
    bench.moveTo(along(track, 1.1));
    EXPECT_EQ(page.value, 30.0);
    bench.release();
    EXPECT_EQ(bench.repaintsDuring([&] { bench.update(); }), 0);
}

TEST_F(SetPointSlider, ADragThatADialogInterruptsDoesNotGoOnWithTheNextPress) {
    bench.press(track, track.thumbs()[0]);
    track.setEnabled(false);
    bench.release();
    track.setEnabled(true);
    // The press at 0.75 is far from the thumb, so it sets 25.5 and starts no drag. A drag left
    // over from the first press would carry the value to 30.
    bench.drag(track, along(track, 0.75), along(track, 1));
    EXPECT_EQ(page.value, 25.5);
}

TEST_F(SetPointSlider, OnlyAPressNearTheThumbBecomesADrag) {
    // True when the press took hold of the thumb, since a mere press does not reach 30. The reach
    // is uneven: four radii to the left still catch the thumb, three to the right do not.
    const auto drags = [&](double radii) {
        page.value = 20;
        bench.update().drag(track, track.thumbs()[0] + QPointF(radii * bench.theme().thumbRadius, 0),
                            along(track, 1));
        return page.value == 30;
    };
    EXPECT_TRUE(drags(-4));
    EXPECT_TRUE(drags(2));
    EXPECT_FALSE(drags(3));
}

TEST(ContactSlider, ShowsTheOffsetAndReportsTheSetPoint) {
    Kept<double> page{20.5};
    Bench bench(new PacSliderTemperatureContact("offset", page.binding(), 18, 22, SliderColor::Bleu));
    // The expected texts are ten times the distance from 20: (20.5 - 20) * 10 = 5.0, and 18 gives
    // -20.0.
    EXPECT_THAT(bench.texts(), ElementsAre("5.0 °C"));

    Track& track = bench.find<Track>();
    bench.drag(track, track.thumbs()[0], along(track, 0));
    EXPECT_EQ(page.value, 18.0);
    EXPECT_THAT(bench.texts(), ElementsAre("-20.0 °C"));
}

MATCHER_P2(IsBand, lower, upper, "") {
    *result_listener << arg.lower << " to " << arg.upper;
    return std::abs(arg.lower - lower) < 1e-9 && std::abs(arg.upper - upper) < 1e-9;
}

struct HysteresisSlider : testing::Test {
    Kept<Band> page{{-0.4, 0.4}};
    RangeSlider& slider = *new RangeSlider("band", page.binding(), -2, 2);
    // The range of -2 to 2 spans 640 pixels from x = 64, or 160 a degree, so -0.4 lies at 64 + 1.6
    // * 160 = 320.
    Bench bench{chart(&slider, {64, 265, 640, 0})};
};

TEST_F(HysteresisSlider, ADraggedThumbStopsOneStepFromTheOther) {
    EXPECT_NEAR(slider.x() + slider.thumbs()[0].x(), 320, 1);
    EXPECT_NEAR(slider.y() + slider.thumbs()[0].y(), 265, 1);

    // 0.9 points at 1.6, but the lower thumb stops at 0.4 - 0.1 = 0.3. The thumbs are then 16
    // pixels apart, and their texts must still not overlap.
    bench.drag(slider, slider.thumbs()[0], along(slider, 0.9));
    EXPECT_THAT(page.value, IsBand(0.3, 0.4));
    const Painted painted = bench.painted();
    EXPECT_THAT(bench.texts(), ElementsAre("0.3°c", "0.4°c"));
    EXPECT_FALSE(painted.words[0].ink.intersects(painted.words[1].ink));

    bench.drag(slider, slider.thumbs()[1], along(slider, 1.05));
    EXPECT_THAT(page.value, IsBand(0.3, 2.0));
    bench.key(Qt::Key_Tab).key(Qt::Key_Left).key(Qt::Key_Down).key(Qt::Key_Left);
    EXPECT_THAT(page.value, IsBand(0.2, 1.9));
}

TEST_F(HysteresisSlider, EachValueStandsAboveItsThumbAndToTheRight) {
    const Painted painted = bench.painted();
    ASSERT_EQ(painted.words.size(), 2);
    const double radius = bench.theme().thumbRadius;
    for (const int thumb : {0, 1}) {
        const QPointF centre = slider.pos() + slider.thumbs()[thumb];
        const QRectF ink = painted.words[thumb].ink;
        EXPECT_NEAR(ink.center().x(), centre.x() + 2 * radius, radius / 2) << thumb;
        EXPECT_LT(ink.bottom(), centre.y() - radius) << thumb;
    }
}

TEST_F(HysteresisSlider, OnlyTheDraggedThumbSnapsToADivision) {
    const auto givenBetweenDivisions = [&] {
        page = {{-0.43, 0.37}};
        bench.update();
    };
    givenBetweenDivisions();
    EXPECT_NEAR(slider.thumbs()[0].x(), along(slider, 0.3925).x(), 0.5);
    EXPECT_NEAR(slider.thumbs()[1].x(), along(slider, 0.5925).x(), 0.5);

    // 0.91 points at 1.64, which snaps to 1.6; the untouched lower value must come back exactly,
    // hence EXPECT_EQ.
    bench.drag(slider, slider.thumbs()[1], along(slider, 0.91));
    EXPECT_EQ(page.value.lower, -0.43);
    EXPECT_NEAR(page.value.upper, 1.6, 1e-9);

    // Stopped by the other thumb, on the last division a whole step from it.
    givenBetweenDivisions();
    bench.drag(slider, slider.thumbs()[0], along(slider, 0.9));
    EXPECT_THAT(page.value, IsBand(0.2, 0.37));
    EXPECT_EQ(page.value.upper, 0.37);

    // A key takes a thumb to the next division on its side.
    givenBetweenDivisions();
    bench.key(Qt::Key_Tab).key(Qt::Key_Left);
    EXPECT_THAT(page.reports.back(), IsBand(-0.5, 0.37));
    EXPECT_EQ(page.reports.back().upper, 0.37);
}

TEST_F(HysteresisSlider, APressBesideAThumbNudgesIt) {
    const struct {
        Band before;
        double at;
        Band after;
    } cases[] = {
        {{-0.4, 0.4}, 0.1, {-0.48, 0.4}},   {{-0.4, 0.4}, 0.49, {-0.32, 0.4}},
        {{-0.4, 0.4}, 0.51, {-0.4, 0.32}},  {{-0.4, 0.4}, 0.9, {-0.4, 0.48}},
        {{-1.6, -1.2}, 0.4, {-1.6, -1.12}}, {{-1.2, 1.2}, 0.2, {-1.2, 1.2}},
        {{0.8, 1.6}, 0.695, {0.72, 1.6}},   {{-2.0, 2.0}, 1.075, {-2.0, 2.0}},
    };
    // A nudge is 0.08 and moves the nearer thumb towards the press: 0.49 points at -0.04, nearer
    // to -0.4, which becomes -0.32. A press right on a thumb, or past one that is already at its
    // bound, changes nothing yet is still reported once.
    for (const auto& [before, at, after] : cases) {
        page = {before};
        bench.update().tap(slider, along(slider, at));
        EXPECT_THAT(page.reports, ElementsAre(IsBand(after.lower, after.upper))) << at;
    }
}

// 10 pixels for each outdoor degree, 5 for each degree of water.
struct WaterLawCurve : testing::Test {
    Kept<CurvePoints> page{{20, 35, 40, 50, 60, 80}};
    LoiDEau& curve = *new LoiDEau("law", page.binding());
    Bench bench{chart(&curve, {100, 50, 450, 300})};
    QWidget& window = bench.window();
};

TEST_F(WaterLawCurve, ThePointsLieOnTheChartsAxes) {
    // Water at t degrees lies at y = 351 - 5 * (t - 20), so 35 gives 276.
    const QPointF expected[] = {{100, 351}, {150, 276}, {200, 251}, {300, 201}, {400, 151}, {549.5, 51}};
    for (int i = 0; i < 6; ++i)
        EXPECT_LT(QLineF(curve.thumbs()[i] + curve.pos(), expected[i]).length(), 0.6) << i;
}

TEST_F(WaterLawCurve, APressAnywhereInAColumnDragsItsPointWithinTheScale) {
    bench.tap(window, {300, 60}).drag(window, {490, 100}, {490, 200});
    EXPECT_THAT(page.reports, IsEmpty());

    // The dragged point keeps 15 pixels above the pointer: 141 - 15 = 126, and (351 - 126) / 5 =
    // 45 degrees above 20 make 65.
    bench.press(window, {300, 60}).moveTo({420, 141});
    EXPECT_THAT(page.value, ElementsAre(20, 35, 40, DoubleNear(65, 0.1), 60, 80));
    page.value = {21, 36, 41, 51, 61, 79};
    bench.update().moveTo({300, 10});
    EXPECT_THAT(page.value, ElementsAre(21, 36, 41, 80, 61, 79));
    bench.moveTo({300, 420}).release();
    EXPECT_EQ(page.value[3], 20);

    // The third point lies within the second one's column.
    bench.drag(window, {200, 251}, {200, 10});
    EXPECT_THAT(page.value, ElementsAre(21, 80, 41, 20, 61, 79));
}

TEST_F(WaterLawCurve, ArrowKeysChooseAPointAndMoveItByADegree) {
    // Down leaves the first point on 20, the bottom of the scale; Right chooses the second and Up
    // raises it from 35.
    bench.key(Qt::Key_Tab).key(Qt::Key_Down).key(Qt::Key_Right).key(Qt::Key_Up);
    EXPECT_EQ(bench.valueOf("law"), "20, 36, 40, 50, 60, 80");
}

TEST(SlabCurve, HasTenPointsUpToFiftyDegrees) {
    Kept<CurvePoints> page{CurvePoints(10, 45)};
    Bench bench(chart(new ChauffeDalle("slab", page.binding()), {60, 50, 648, 300}));
    bench.drag(bench.window(), {708, 101}, {708, 0}).drag(bench.window(), {60, 101}, {60, 216});
    EXPECT_THAT(page.value, ElementsAre(DoubleNear(35, 0.1), 45, 45, 45, 45, 45, 45, 45, 45, 50));
}

TEST(SlabCurve, OnlyShowsWhenItHasNobodyToReportTo) {
    // With a null writer the curve takes no focus from Tab, and neither the drag nor the key may
    // try to report.
    Bench bench(new ChauffeDalle("slab", {CurvePoints(10, 45), nullptr}));
    bench.drag(bench.window(), {20, 100}, {20, 200}).key(Qt::Key_Tab).key(Qt::Key_Up);
    EXPECT_FALSE(bench.find("slab").hasFocus());
}

}  // namespace
}  // namespace kelvio
