/*
 * Builds the widgets in fixed states, grouped by kind, and passes each group to snapshotAs() under
 * its own name. Helpers give the controls values that never change and actions that do nothing, so
 * a picture depends only on what the test spells out. The last test turns to the check itself: it
 * feeds snapshotAs() faulty controls and expects the matching complaint.
 */
#include <gtest/gtest-spi.h>

#include "support/ui/bench.h"
#include "widgets/bars.h"
#include "widgets/bool_select.h"
#include "widgets/buttons.h"
#include "widgets/curve_editors.h"
#include "widgets/fault_list.h"
#include "widgets/keyboards.h"
#include "widgets/label.h"
#include "widgets/number_select.h"
#include "widgets/programmation.h"
#include "widgets/scrolling.h"
#include "widgets/slider_hysteresis.h"
#include "widgets/slider_temperature.h"
#include "widgets/text_field.h"

namespace kelvio {
namespace {

// A generic lambda that takes any number of arguments of any type, so it fits every callback here
// whatever its signature.
const auto nothing = [](auto&&...) {};
const Action none = [] {};

// Pairs a value with a setter that drops what it is told, so a change made in the control is
// stored nowhere outside it.
template <class T>
Binding<T> held(T value) {
    return {std::move(value), nothing};
}

TEST(Gallery, Selectors) {
    // Keys rather than plain text, so the answers are looked up as translations and a key without
    // one would make the snapshot fail.
    const Items answers{{0, "NO"_key}, {1, "YES"_key}};
    Bench(row({column({list("ZONE_CHOICE"_key, held(1), answers), smallList("", held(0), answers),
                       compactList("", held(0), answers), toggle("ALARMES"_key, held(true)),
                       detailRow("ATTENTION"_key, false, none), button("RETOUR"_key, none)}),
               column({number("ILLIMITE"_key, held(65.0), {0, 99, 1, Display::Hour}),
                       yesNo("VALIDER"_key, held(true), NoFirst),
                       new PacChoixZone({"Salon", held(true)}, {"Étage", held(false)}),
                       new TextField({.hint = "EFFACER"_key})})}))
        .snapshotAs("Controls-selectors");
}

TEST(Gallery, BarsAndButtons) {
    Controls tiles;
    // The same title and values in four colours, so that these tiles differ in nothing else; the
    // fifth tile, in green, has a title and no values.
    for (const TileColor color : {TileColor::Beige, TileColor::Gris, TileColor::Rouge, TileColor::Violet}) {
        tiles.push_back(tile({"ACCUEIL"_key, color, "Maison", "20.5°C"}, none));
    }
    tiles.push_back(tile({"CHANGER_DE_PAGE"_key, TileColor::Vert}, none));

    // The two bars cover both ends: one status with its last two fields set, the other leaving
    // them at their defaults.
    Bench(column({new PacTopbar(TopbarStatus{"07:04", "05/03/24", 0x1017, true, true}, none, 1, none),
                  new PacTopbar(TopbarStatus{"23:59", "31/12/25", 931}, none, 2, none),
                  new PacTitlebar("ALARMES"_key, none, none), row(tiles),
                  row({tabButton("OK"_key, true, none), tabButton("RETOUR"_key, false, none),
                       new PacLargeButton("YES"_key, none, PacLargeButton::Look::Plain),
                       new PacLargeButton("NO"_key, none, PacLargeButton::Look::Bare),
                       new PacSmallButton("Bouton_L85xh53_Beige", none, "OK"_key), new PacValidButton(none),
                       progressRing()}),
                  warningText("ATTENTION"_key)}))
        .snapshotAs("Controls-buttons");
}

TEST(Gallery, Sliders) {
    Controls halves[2];
    // Runs through the enumerators by number up to Beige, so a colour added after Beige would not
    // be shown. Even numbers go to the left column and odd ones to the right. The value rises by 2
    // with each colour from 12, and stays within the limit of 30 for up to ten colours.
    for (int i = 0; i <= static_cast<int>(SliderColor::Beige); ++i) {
        halves[i % 2].push_back(new PacSliderTemperature("", held(12.0 + 2 * i), 12, 30, SliderColor(i)));
    }
    Bench(column({row({column(halves[0]), column(halves[1])}),
                  new PacSliderTemperatureContact("", held(20.5), 19, 21, SliderColor::Bleu)}))
        .snapshotAs("Controls-sliders");

    // The curves get a snapshot of their own, apart from the sliders. The band from -0.4 to 0.8
    // lies well inside its limits of -2 and 2, so both ends of the range can be told from the ends
    // of the scale.
    Bench(column({new RangeSlider("", held(Band{-0.4, 0.8}), -2, 2),
                  new LoiDEau("", held(CurvePoints{80, 62, 55, 42, 30, 20})),
                  new ChauffeDalle("", held(CurvePoints{20, 25, 30, 40, 50, 50, 45, 35, 25, 20}))}))
        .snapshotAs("Controls-curves");
}

TEST(Gallery, Programme) {
    using Bar = PacBarreProgrammation;
    constexpr LevelPictures pictures{"OFF", "Chaud_Reduit", "Chaud_Confort", "Chaud_Confortp"};
    // One value for each hour from midnight, holding the levels of its four quarters; the hours
    // after the fifteen given are zero. Some values repeat one level through the hour, while 0xE4
    // shows all four levels within one.
    const DayProgramme hours{0, 0, 0, 0x55, 0x55, 0x55, 0xA5, 0xAA, 0xAA, 0xFF, 0xFF, 0xE4, 0x55, 0xAA, 0xAA};
    const auto level = [](const char* picture, const char* text) {
        return new PacBoutonProgrammation("", picture, text, none);
    };
    // The same hours appear in three ways: plain, selected, and in the editing form with a zoom
    // from 5 to 11. The ruler stands between them, so the picture also shows how its ticks line up
    // with the bars.
    Bench(column({new Bar(Bar::Form::Week, DayOfWeek::Monday, pictures, Bar::Look{hours}, nothing),
                  new Bar(Bar::Form::Week, DayOfWeek::Sunday, pictures,
                          Bar::Look{.hours = hours, .selected = true}, nothing),
                  new PacBarreGraduation,
                  new Bar(Bar::Form::Editing, DayOfWeek::Monday, pictures,
                          Bar::Look{.hours = hours, .zoomFirst = 5, .zoomLast = 11}, nothing),
                  row({level("Chaud_Reduit", "17.0°C"), level("Chaud_Confort", "20.5°C"),
                       level("Chaud_Confortp", "22.0°C"), level("Chaud_Zoom", ""), level("Froid_OFF", "OFF"),
                       level("Chauffe_eau_ON", "ON")})}))
        .snapshotAs("Controls-programme");
}

TEST(Gallery, ListsAndKeyboards) {
    const std::vector<PastFault> faults{{0x1017, "9:05", "03/07/2024"}, {931, "18:30", "01/07/2024"}};
    Bench(column({scrolling(new ValueTable(std::vector<Line>(12, {"ALARMES"_key, "20.5°C"}), true)),
                  faultList(faults)}))
        .snapshotAs("Controls-lists");
    // The keyboards form a second snapshot; their keys and their check button lead nowhere.
    Bench(column({new NumericKeyboard(nothing, none, none), new AzertyKeyboard(nothing, none, none)}))
        .snapshotAs("Controls-keyboards");
}

TEST(Snapshot, FailsOnAMissingKeyOrPictureAndOnCutOrOverlappingText) {
    // Each case holds a function and not a control, so that the control is built only when its
    // turn comes and belongs to the bench that shows it.
    const std::pair<std::function<Control*()>, const char*> cases[] = {
        {[] { return label(Text::key("NO_SUCH_KEY")); }, "missing translation: NO_SUCH_KEY"},
        {[] { return picture("no_such_picture"); }, "missing picture: no_such_picture"},
        {[] { return label("Too long")->withWidth(20); }, "\"Too long\" is cut off"},
        {[] { return (new Board)->fill(label("one"))->fill(label("two")); }, "\"one\" overlaps \"two\""},
    };
    for (const auto& [faulty, complaint] : cases) {
        testing::TestPartResultArray failures;
        {
            // While it lives, the reporter collects failures in the array instead of failing this
            // test. The block ends its life before the assertions below, whose own failures must
            // count.
            const testing::ScopedFakeTestPartResultReporter reporter(&failures);
            Bench(faulty()).snapshotAs("Faulty");
        }
        // Has to stop the test when nothing was reported, because asking for result 0 of an empty
        // array aborts the whole program.
        ASSERT_GT(failures.size(), 0) << complaint;
        // Only the first failure is compared, so the expected complaint has to come before any
        // other that the same control causes.
        EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace kelvio
