/*
 * Checks how a day programme packs its levels, how many bits the bar and the editor read for each
 * kind of programme, and how a level is worded. A day holds one byte per hour, with two bits per
 * quarter of an hour.
 */
#include "rules/programme.h"

#include <gmock/gmock.h>
#include <QStringList>

namespace kelvio {
namespace {

using testing::ElementsAre;
using enum ProgrammeKind;

std::vector<int> levelsOfHour(std::uint8_t byte, LevelBits bits) {
    DayProgramme day{};
    // Byte 5 covers quarters 20 to 23, since 5 × 4 = 20.
    day[5] = byte;
    return {quarterLevel(day, 20, bits), quarterLevel(day, 21, bits), quarterLevel(day, 22, bits),
            quarterLevel(day, 23, bits)};
}

TEST(Programme, TheFirstQuarterIsInTheLowestBits) {
    // 0xE4 is 11 10 01 00 in binary, which read from the low end gives 0, 1, 2, 3. With one bit,
    // the high bit of each pair is ignored and 2 and 3 read as 0 and 1.
    EXPECT_THAT(levelsOfHour(0xE4, LevelBits::Two), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(levelsOfHour(0xE4, LevelBits::One), ElementsAre(0, 1, 0, 1));

    DayProgramme day;
    day.fill(0xFF);
    // Quarter 94 is byte 23, pair 2, that is bits 4 and 5. Writing 01 there turns 0xFF into 0xDF
    // and leaves the other quarters alone.
    setQuarterLevel(day, 94, 1);
    EXPECT_EQ(day[22], 0xFF);
    EXPECT_EQ(day[23], 0xDF);
}

TEST(Programme, HotWaterIsReadThroughOneBitUnlessAntiLegionellaIsOn) {
    PacValues store;
    EXPECT_EQ(Programme{Ecs}.barBits(store), LevelBits::One);
    EXPECT_EQ(Programme{Piscine}.editorBits(store), LevelBits::Two);
    store.sMode_ECS_III.bUserLegionnel = 1;
    EXPECT_EQ(Programme{Ecs}.editorBits(store), LevelBits::Two);
    EXPECT_EQ(Programme{ModeSilence}.barBits(store), LevelBits::Two);
    EXPECT_EQ(Programme{ModeSilence}.editorBits(store), LevelBits::One);
}

TEST(Programme, EachLevelReadsAsItsSetPointOrAsOnOrOff) {
    PacValues store;
    for (const int zone : {1, 2}) {
        store.sMode_Zx_III[zone].i16Consigne_Tint_Reduit = 185;
        store.sMode_Zx_III[zone].i16Consigne_Tint_Normal = 205;
        store.sMode_Zx_III[zone].i16Consigne_Tint_Confort = 215;
    }
    // With a contact thermostat the set-points read as whole degrees away from 200: 185 gives
    // -15.0 and 205 gives 5.0. The external regulation values below read the same way, so 197
    // gives -3.0.
    store.sParam_Zx_III[2].TypeThermostat = ThermostatType::Contact;
    store.sMode_RegulExt_III.i16Consigne_Eau_Reduit = 197;
    store.sMode_RegulExt_III.i16Consigne_Eau_Normal = 200;
    store.sMode_RegulExt_III.i16Consigne_Eau_Confort = 204;
    store.sMode_Piscine_III.i16Consigne_Piscine_Reduit = 240;
    store.sMode_Piscine_III.i16Consigne_Piscine_Normal = 265;
    store.sMode_Piscine_III.i16Consigne_Piscine_Confort = 290;

    // Level 0 is the comfort set-point in heating but OFF in cooling, where level 2 already reads
    // as comfort. None gives four empty texts, hence three spaces once joined.
    const std::pair<Programme, const char*> cases[] = {
        {{Chaud, 1}, "21.5°C 18.5°C 20.5°C 21.5°C"},
        {{Chaud, 2}, "15.0°C -15.0°C 5.0°C 15.0°C"},
        {{Froid, 1}, "OFF 18.5°C 21.5°C 21.5°C"},
        {{ExtChaud}, "OFF -3.0°C 0.0°C 4.0°C"},
        {{ExtFroid}, "OFF -3.0°C 4.0°C 4.0°C"},
        {{Ecs}, "OFF ON ON OFF"},
        {{ModeSilence}, "OFF ON ON OFF"},
        {{Piscine}, "OFF 26.5°C 26.5°C 26.5°C"},
        {{PiscineConfort}, "OFF 24.0°C 26.5°C 29.0°C"},
        {{None}, "   "},
    };
    for (const auto& [programme, expected] : cases) {
        QStringList texts;
        for (const int level : {0, 1, 2, 3}) texts << programme.levelText(store, level);
        EXPECT_EQ(texts.join(' ').toStdString(), expected);
    }
}

}  // namespace
}  // namespace kelvio
