/*
 * Tests the weekly programme page and its day editor. Edits gather in the page, and the validation
 * of the page, not that of the editor, puts them in the store and sends the week as one frame of
 * 168 bytes. Days that were not edited keep following the store meanwhile. The tests compare the
 * store's week with the controller's, and reach the editor's spans by their time labels or by a
 * position on the bar.
 */
#include "pages/zones/programmation.h"

#include "pages/zones/controls.h"
#include "widgets/programmation.h"

namespace kelvio {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Blanks zone 2's heating week in the store only; running is the heat pump's own copy, which
// changes when a write arrives.
struct Week : testing::Test {
    App app = connected(withStudy);
    WeekProgramme& stored = app.store().au8ProgChaudZX_III[2] = {};
    WeekProgramme& running = app.controller().au8ProgChaudZX_III[2];

    App& open(ProgrammeKind kind = ProgrammeKind::Chaud) {
        return app.open<ProgrammationPage>("Week", Programme{kind, 2});
    }
    // Aims at the middle of an hour on a bar that spans the whole day: on a bar 480 wide, hour 9
    // is at 9.5 * 480 / 24 = 190.
    User& tapHour(int hour) {
        auto& bar = app.find<PacBarreProgrammation>();
        return app.tap(bar, {(hour + 0.5) * bar.width() / 24, bar.height() / 2.0});
    }
    QString firstButton() {
        return app.pictures().filter("Bouton_Prog").first().remove("Bouton_Prog_L56xh37_");
    }
};

TEST_F(Week, EachKindWritesItsOwnTable) {
    using enum ProgrammeKind;
    PacValues& pump = app.controller();
    const struct {
        ProgrammeKind kind;
        int scom;
        const WeekProgramme& week;
        std::array<int, 4> levelsInTurn;
    } cases[] = {
        {Chaud, 2, pump.au8ProgChaudZX_III[2], {1, 2, 3, 1}},
        {Froid, 10, pump.au8ProgFroidZX_III[2], {1, 2, 0, 1}},
        {ExtChaud, 16, pump.au8ProgRegulExtChaud_III, {1, 2, 3, 1}},
        {ExtFroid, 17, pump.au8ProgRegulExtFroid_III, {1, 2, 0, 1}},
        {Ecs, 18, pump.au8Prog_ECS_III, {1, 0, 1, 0}},
        {Piscine, 19, pump.au8Prog_Piscine_III, {1, 0, 1, 0}},
        {PiscineConfort, 19, pump.au8Prog_Piscine_III, {1, 2, 3, 1}},
        {ModeSilence, 21, pump.au8Prog_ModeSilence_III, {1, 0, 1, 0}},
    };
    // Blanking the store first makes every cycle start from level 0. The two pool kinds need it
    // too, as they share one table.
    for (const auto& [kind, scom, week, levelsInTurn] : cases) {
        *Programme{kind, 2}.weekIn(app.store()) = {};
        // Each pass reopens the page and taps once, so the level moves on from what the previous
        // pass stored. Heating goes 1, 2, 3, 1, cooling returns to 0 after 2, and the on/off kinds
        // alternate.
        for (const int level : levelsInTurn) {
            open(kind).tap("MARDI_SHORT").tap("EDITER").tap("04:00 - 08:00").validate().validate();
            EXPECT_THAT(app.sent(), ElementsAre(IsWrite(17, scom, testing::SizeIs(168))));
            // 85 is 01 four times over, so the product repeats a level in all four quarters: level
            // 2 gives 170.
            const auto byte = static_cast<std::uint8_t>(level * 85);
            EXPECT_EQ(week[1], (DayProgramme{0, 0, 0, 0, byte, byte, byte, byte})) << scom;
        }
    }
}

TEST_F(Week, EditsReachTheStoreOnlyOnValidationAndOtherDaysFollowIt) {
    open().tap("EDITER").tap("00:00 - 04:00").validate().tap("COPIER").tap("COLLER").back();
    EXPECT_EQ(stored, WeekProgramme{});
    EXPECT_THAT(app.sent(), IsEmpty());

    open().tap("EDITER").tap("00:00 - 04:00").back().tap("MARDI_SHORT").tap("EDITER").validate();
    // Changes both days behind the page's back. Monday was edited and loses this hour on
    // validation; Tuesday was only looked at and keeps it.
    stored[0][9] = stored[1][9] = 255;
    EXPECT_EQ(app.update().pictures().filter("Confortp").size(), 4);
    app.validate();
    app.sent();
    EXPECT_EQ(running, (WeekProgramme{DayProgramme{85, 85, 85, 85}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 255}}));
}

TEST_F(Week, PastingWalksRoundTheWeekWithTheDayAsItWasCopied) {
    const DayProgramme saturday = stored[5] = {1, 2, 3};
    EXPECT_FALSE(open().has("COLLER"));
    app.tap("SAMEDI_SHORT").tap("COPIER");
    // Blanks the source after the copy, so the pastes can only come from what was copied. They
    // land on Sunday and then on Monday.
    stored[5] = {};
    app.tap("COLLER").tap("COLLER").validate();
    EXPECT_EQ(stored, (WeekProgramme{saturday, {}, {}, {}, {}, {}, saturday}));
}

TEST_F(Week, AMixedSpanShowsNoValueAndIsSetWholeFromItsFirstQuarter) {
    // 27 holds levels 3, 2, 1 and 0 from the first quarter to the last. The hours from 04:00 are
    // alike, so their span shows its first quarter's 21.5, whereas the first span has hours that
    // differ and shows nothing.
    stored[0] = {85, 85, 85, 170, 27, 27, 27, 27};
    open().tap("EDITER");
    EXPECT_EQ(firstButton(), "Chaud_Zoom");
    EXPECT_EQ(app.valueOf("00:00 - 04:00"), "");
    EXPECT_EQ(app.valueOf("04:00 - 08:00"), "21.5°C");
    // The first quarter is at level 1, so the whole span moves to level 2, including the hour that
    // was already there.
    app.tap("00:00 - 04:00");
    EXPECT_EQ(firstButton(), "Chaud_Confort");
    EXPECT_EQ(app.valueOf("00:00 - 04:00"), "20.5°C");

    app.tap("Zoom +");
    tapHour(4);
    EXPECT_EQ(firstButton(), "Chaud_Zoom");
    EXPECT_EQ(app.valueOf("04:00 - 05:00"), "21.5°C");
}

TEST_F(Week, TheZoomWindowStaysInsideTheDay) {
    const auto start = [&] { return app.find<PacBoutonProgrammation>().accessibleName(); };
    EXPECT_FALSE(open().tap("EDITER").has("Zoom -"));
    tapHour(9).tap("Zoom +");
    EXPECT_EQ(start(), "00:00 - 01:00");
    tapHour(20);
    // A window starting at hour 20 would run past midnight, so it is held back to 18:00; the drag
    // beyond the left edge stops at 00:00 in the same way.
    EXPECT_EQ(start(), "18:00 - 19:00");
    app.drag(app.find<PacBarreProgrammation>(), {300, 60}, {-90, 60});
    EXPECT_EQ(start(), "00:00 - 01:00");

    EXPECT_FALSE(app.tap("Zoom +").has("Zoom +"));
    tapHour(22);
    EXPECT_EQ(start(), "22:00 - 22:15");
    tapHour(23).tap("22:45 - 23:00").tap("23:30 - 23:45").tap("23:30 - 23:45").tap("Zoom -");
    EXPECT_EQ(start(), "18:00 - 19:00");

    app.validate().validate();
    EXPECT_THAT(Bytes(stored[0].begin(), stored[0].end() - 2), Each(0));
    // One tap sets the last quarter of hour 22 to level 1, which is 1 << 6. Two taps set the third
    // quarter of hour 23 to level 2, which is 2 << 4.
    EXPECT_EQ(stored[0][22], 0x40);
    EXPECT_EQ(stored[0][23], 0x20);
}

TEST_F(Week, AWindowFarTooSmallOrUprightDoesNoHarm) {
    open().tap("EDITER").tap("Zoom +");
    // Ends on a usable size, so that the tap below can show the page still works.
    for (const QSize size : {QSize(1, 1), QSize(30, 8), QSize(200, 700), QSize(768, 432)})
        app.resize(size).painted();
    tapHour(5);
    EXPECT_TRUE(app.has("05:00 - 06:00"));
}

}  // namespace
}  // namespace kelvio
