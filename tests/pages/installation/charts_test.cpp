/*
 * Tests the hysteresis sliders and the slab heat-up programme, from the rules that correct a pair
 * of values to the bytes that reach the pump. The first tests call the range rules directly; the
 * later ones open pages, drag thumbs and compare positions, frames and stored values. Hysteresis
 * pairs are held in tenths of a degree, so -13 is shown as -1.3°c. Frames accumulate until sent()
 * is called, which returns and clears them.
 */
#include "installation.h"
#include "pages/installation/hysteresis.h"
#include "widgets/curve_editors.h"
#include "widgets/slider_hysteresis.h"

namespace kelvio {

// googletest finds this by argument-dependent lookup, which ignores the using-directive of an
// unnamed namespace, so it has to stay outside the one below.
void PrintTo(const HysteresisPair& pair, std::ostream* out) {
    *out << pair.lower << " / " << pair.upper;
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Where a thumb stands on the 480 × 272 grid.
QPointF onGrid(App& app, Track& track, int thumb) {
    const QPointF point = track.mapTo(&app.window(), track.thumbs().at(thumb));
    return {point.x() * 480 / app.window().width(), point.y() * 272 / app.window().height()};
}

// Two window sizes show that thumbs scale with the page. The window is left at the smaller one, so
// positions read before this call no longer hold after it.
void expectThumbAt(App& app, Track& track, int thumb, QPointF expected) {
    for (const QSize size : {QSize(1920, 1080), QSize(768, 432)}) {
        app.resize(size);
        EXPECT_LT(QLineF(onGrid(app, track, thumb), expected).length(), 1.5) << thumb << ' ' << size.width();
    }
}

// A pair of two zeros counts as unset and gives the default, 3 tenths either way for the room and
// 10 for the wide range. A single zero is a real value, as in 0 / 15. Other pairs are clamped, to
// 20 or 40 tenths, and a lower end above the upper one is brought down to it: 90 / -90 becomes 40
// / -40 and then -40 / -40.
TEST(Hysteresis, AStoredPairOpensWithinTheBoundsAndInOrder) {
    EXPECT_EQ(roomHysteresis.opening({0, 0}), (HysteresisPair{-3, 3}));
    EXPECT_EQ(roomHysteresis.opening({-45, 30}), (HysteresisPair{-20, 20}));
    const std::pair<HysteresisPair, HysteresisPair> wide[]{{{0, 0}, {-10, 10}},
                                                           {{0, 15}, {0, 15}},
                                                           {{-45, 127}, {-40, 40}},
                                                           {{10, -10}, {-10, -10}},
                                                           {{90, -90}, {-40, -40}}};
    for (const auto& [stored, shown] : wide) EXPECT_EQ(wideHysteresis.opening(stored), shown);
}

// moved() takes degrees and returns tenths, rounded to the scale's divisions: 2 tenths on the wide
// scale, 1 on the room's. When the ends meet, the lower one gives way, so 1.0 / 1.0 becomes 8 /
// 10. At the bottom of the scale it has no room left and the upper one moves up instead, to -40 /
// -38.
TEST(Hysteresis, AMoveKeepsTheEndsOneDivisionApart) {
    EXPECT_EQ(wideHysteresis.moved(1.0, 1.0), (HysteresisPair{8, 10}));
    EXPECT_EQ(wideHysteresis.moved(-4.0, -4.0), (HysteresisPair{-40, -38}));
    EXPECT_EQ(wideHysteresis.moved(-3.8, -3.96), (HysteresisPair{-40, -38}));
    EXPECT_EQ(wideHysteresis.moved(-1.16, 1.0), (HysteresisPair{-12, 10}));
    EXPECT_EQ(roomHysteresis.moved(0.5, 0.5), (HysteresisPair{4, 5}));
}

TEST(Hysteresis, EachProbeHasItsOwnPairAndCommand) {
    struct Case {
        HysteresisOf probe;
        int entry;
        const char* opensOn;
        int scom, place;  // of the lower byte in the frame
        std::uint8_t lower, upper;
    };
    // The lower byte is a signed number in two's complement: 0xEC is -20, the room's limit, and
    // 0xD8 is -40, the limit of the other probes. Water and outdoor share command 14 and differ in
    // the place of their bytes.
    const Case cases[]{
        {HysteresisOf::Room, 0, "-0.3°c / 0.3°c", 0, 8, 0xEC, 3},
        {HysteresisOf::Room, 9, "-0.5°c / 0.7°c", 9, 8, 0xEC, 7},
        {HysteresisOf::Water, 0, "-2.0°c / 2.0°c", 14, 28, 0xD8, 20},
        {HysteresisOf::Outdoor, 0, "-1.2°c / 1.2°c", 14, 26, 0xD8, 12},
        {HysteresisOf::HotWater, 0, "-1.0°c / 1.4°c", 11, 6, 0xD8, 14},
        {HysteresisOf::Pool, 0, "-0.8°c / 0.6°c", 12, 4, 0xD8, 6},
    };
    App app = installation(Model::Torix, [](PacValues& pump) {
        // Two zeros make the first row open on the default pair, while entry 9 shows its own.
        pump.sParam_Zx_III[0].i8HysteresisMoins = pump.sParam_Zx_III[0].i8HysteresisPlus = 0;
        pump.sParam_Zx_III[9].i8HysteresisMoins = -5;
        pump.sParam_Zx_III[9].i8HysteresisPlus = 7;
    });
    for (const Case& row : cases) {
        SCOPED_TRACE(row.opensOn);
        // Opens the page afresh and drags the lower thumb to the left end. The check on the
        // opening value also proves that the earlier back() and home() kept nothing of their
        // drags.
        const auto widen = [&]() -> User& {
            auto& slider = app.open<HysteresisPage>("Probe", row.probe, row.entry).find<RangeSlider>();
            EXPECT_EQ(app.valueOf("HYSTERESIS_PLAGE"), row.opensOn);
            return app.drag(slider, slider.thumbs()[0], slider.track().topLeft());
        };
        widen().back();
        widen().home();
        widen().validate();
        const std::vector<Frame> sent = app.sent();
        // Three drags give one frame, since back() and home() send nothing. ASSERT stops here on a
        // mismatch, because the next lines index into the list.
        ASSERT_THAT(sent, ElementsAre(IsFrame(19, row.scom)));
        EXPECT_EQ(sent[0].data[row.place], row.lower);
        EXPECT_EQ(sent[0].data[row.place + 1], row.upper);
    }
}

// A division of the outdoor probe's scale is 0.2 °C, so that odd tenths lie between two.
TEST(Hysteresis, APairBetweenDivisionsIsShownAndSentAsStored) {
    App app = installation(Model::Torix, [](PacValues& pump) {
        pump.sParam_PAC_III.i8HysteresisTextMoins = -13;
        pump.sParam_PAC_III.i8HysteresisTextPlus = 7;
    });
    const auto open = [&]() -> RangeSlider& {
        return app.open<HysteresisPage>("Probe", HysteresisOf::Outdoor).find<RangeSlider>();
    };
    RangeSlider& slider = open();
    EXPECT_EQ(app.valueOf("HYSTERESIS_PLAGE"), "-1.3°c / 0.7°c");
    // The axis has 50 grid units to the degree with zero at 240, so -1.3 lands on 240 - 65 = 175
    // and 0.7 on 240 + 35 = 275.
    expectThumbAt(app, slider, 0, {175, 167});
    expectThumbAt(app, slider, 1, {275, 167});
    app.validate();

    RangeSlider& moved = open();
    const QRectF track = moved.track();
    // 81 % of a scale from -4 to 4 is 2.48, which snaps to the division at 2.4. The thumb that was
    // not dragged keeps its odd -1.3.
    app.drag(moved, moved.thumbs()[1], {track.left() + 0.81 * track.width(), track.center().y()});
    EXPECT_EQ(app.valueOf("HYSTERESIS_PLAGE"), "-1.3°c / 2.4°c");
    app.validate();

    const std::vector<Frame> sent = app.sent();
    // Validating the untouched page sends a frame too, with the pair as stored; 0xF3 is -13 as a
    // signed byte.
    ASSERT_THAT(sent, ElementsAre(IsFrame(19, 14), IsFrame(19, 14)));
    EXPECT_THAT(std::vector(sent[0].data.begin() + 26, sent[0].data.begin() + 28), ElementsAre(0xF3, 7));
    EXPECT_THAT(std::vector(sent[1].data.begin() + 26, sent[1].data.begin() + 28), ElementsAre(0xF3, 24));
}

TEST(Hysteresis, TheInstallersPagesOpenTheirOwnProbeWithItsThumbsOnTheAxis) {
    App app = installation();
    const std::pair<Taps, double> upperEnds[]{
        {{"MODE_CHAUFFE_EAU", "HYSTERESIS_ECS"}, 310},
        {{"MODE_PISCINE", "PISCINE_HYSTERESIS"}, 270},
        {{"PARAMETRES_AVANCES", "REGUL_AVANCEE", "HYSTERESIS_SONDE_EXT"}, 300},
    };
    for (const auto& [path, x] : upperEnds)
        expectThumbAt(app, go(app, path).find<RangeSlider>(), 1, {x, 167});
}

std::vector<int> exceptions(App& app) {
    std::vector<int> codes;
    for (int zone = 0; zone < 3; ++zone) codes.push_back(app.controller().sMode_Zx_III[zone].Exception);
    return codes;
}

// Every zone starts on holiday, so a zone that the programme wrongly touched would show. The first
// goes to 3 when the programme starts and to 0 when it is declined; the others keep their 1.
TEST(SlabHeatUp, ConcernsTheInstalledFloorZonesOnly) {
    App app = installation(Model::Torix, [](PacValues& pump) {
        for (S_MODE_ZX& mode : pump.sMode_Zx_III) mode.Exception = ModeException::Holiday;
    });
    // Choosing YES is not enough: leaving by back() or home() sends nothing.
    go(app, {"CHAUFFE_DALLE", "YES"}).back();
    go(app, {"CHAUFFE_DALLE", "YES"}).home();
    EXPECT_THAT(app.sent(), IsEmpty());

    EXPECT_EQ(go(app, {"CHAUFFE_DALLE"}).valueOf("CHAUFFE_DALLE_OUI_NON"), app.words("NO"));
    app.tap("YES").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(16, 16)));
    EXPECT_THAT(exceptions(app), ElementsAre(3, 1, 1));
    EXPECT_EQ(app.page(), "ChauffeDallePage");

    EXPECT_EQ(go(app, {"CHAUFFE_DALLE"}).valueOf("CHAUFFE_DALLE_OUI_NON"), app.words("YES"));
    app.tap("NO").validate();
    // Declining sends one frame more than accepting, which carries the reset of the programme's
    // day to 0.
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(16, 16), IsFrame(19, 14)));
    EXPECT_THAT(exceptions(app), ElementsAre(0, 1, 1));
    EXPECT_EQ(app.controller().sParam_PAC_III.u8CTimeSablierDalleJour, 0);
    EXPECT_EQ(app.page(), "CInstallationIIIPage");
}

TEST(SlabHeatUp, TheCurveSitsOnItsChartAndIsSentOnValidation) {
    App app = installation();
    // sent() clears the frame that accepting the programme produced, so that the later checks see
    // the curve's own traffic.
    go(app, {"CHAUFFE_DALLE", "YES", "VALIDER"}).sent();
    // Checks three thumbs before dragging, so the second call also shows that back() discarded the
    // first drag and that the curve opens on its stored points again.
    const auto raiseFirstPoint = [&]() -> User& {
        auto& curve = app.find<ChauffeDalle>();
        expectThumbAt(app, curve, 0, {55, 224.2});
        expectThumbAt(app, curve, 5, {280, 85});
        expectThumbAt(app, curve, 9, {460, 196.3});
        // To 32.7 °C; the point rides 16 pixels above the pointer.
        const QRectF plot = curve.track();
        // The axis covers 30 degrees with 50 at the top, so 17.3 / 30 of the height down is 32.7.
        // The added 16 makes up for the distance between point and pointer.
        return app.drag(curve, curve.thumbs()[0],
                        plot.topLeft() + QPointF(0, plot.height() * 17.3 / 30 + 16));
    };
    raiseFirstPoint().back();
    EXPECT_THAT(app.sent(), IsEmpty());

    app.validate();
    raiseFirstPoint().validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(16, 16), IsFrame(19, 14)));
    const S_PARAM_PAC& pac = app.controller().sParam_PAC_III;
    // 32.7 is rounded to 33. It may exceed the next point's 30, because this curve is free to rise
    // and fall.
    EXPECT_THAT(pac.u8ConsigneSablierDalle, ElementsAre(33, 30, 35, 40, 45, 50, 45, 40, 35, 30));
    EXPECT_EQ(pac.u8CTimeSablierDalleJour, 5);
    EXPECT_EQ(app.page(), "CInstallationIIIPage");
    app.back();
    EXPECT_EQ(app.page(), "ChauffeDallePage");
}

// Ten zeros count as unset and open at 45 degrees. One other value is enough to make the programme
// a real one, and then its zeros are sent as they are, as is a 255.
TEST(SlabHeatUp, OnlyAProgrammeThatWasNeverSetOpensAt45Degrees) {
    App app = installation();
    const auto validated = [&](std::array<int, 10> stored) {
        app.store().sParam_PAC_III.u8ConsigneSablierDalle = stored;
        // The first VALIDER accepts the programme, the second sends the curve. sent() comes before
        // the read so that the controller has received it.
        go(app, {"CHAUFFE_DALLE", "YES", "VALIDER", "VALIDER"}).sent();
        return app.controller().sParam_PAC_III.u8ConsigneSablierDalle;
    };
    EXPECT_THAT(validated({}), testing::Each(45));
    EXPECT_THAT(validated({0, 255}), ElementsAre(0, 255, 0, 0, 0, 0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace kelvio
