/*
 * Checks the rules behind the installation settings: the limits of the water law, the output a
 * zone is wired to, the reasons for refusing a wiring and the power split between two zones. The
 * tests are tables of cases; each writes a few fields into a PacValues, calls the rule and
 * compares the result. Where a message streams `&expected - cases`, it prints the index of the
 * failing case.
 */
#include "rules/installation.h"

#include <gmock/gmock.h>

#include "rules/water_law.h"
#include "rules/wiring.h"

namespace kelvio {
namespace {

using namespace EmitterType;

TEST(WaterLaw, ATypedValueIsHeldByTheModelTheEmitterAndItsNeighbours) {
    // The typed value is held between the neighbouring points: at point 2, 50 drops to 34 and 25
    // rises to 30. The ends are held by the emitter and the model: at point 5 a radiator takes 85
    // down to 80 when the model gives 0, and to 65 when it gives 65. For a ducted emitter the
    // floor of 40 wins over a model maximum of 35.
    const WaterLawPoints law{10, 30, 32, 34, 35, 45};
    const struct {
        int emitter, modelMaximum, point, typed, stored;
    } cases[] = {
        {Radiator, 0, 5, 85, 80},  {Radiator, 65, 5, 85, 65}, {Floor, 65, 5, 60, 50},
        {Radiator, 65, 0, 15, 20}, {Ducted, 35, 5, 30, 40},   {Radiator, 65, 0, 35, 30},
        {Radiator, 65, 5, 21, 35}, {Radiator, 65, 2, 50, 34}, {Radiator, 65, 2, 25, 30},
    };
    PacValues store;
    for (const auto& expected : cases) {
        store.sModele_PAC_III.u8ThermoMaxPac = expected.modelMaximum;
        EXPECT_EQ(WaterLawLimits(store, 0, expected.emitter)
                      .checkIfValueIsValid(law, expected.point, expected.typed),
                  expected.stored)
            << &expected - cases;
    }
}

TEST(WaterLaw, ADraggedPointStopsAtItsNeighbourOrItsLimit) {
    // A dragged value is rounded (35.5 becomes 36), then stops at a neighbour: at point 2, 60
    // stops at 38 and 20 at 31. The other points are brought within the limits too: a ducted
    // emitter lifts the first four to 40, and a model maximum of 35 brings all six down to 35.
    const WaterLawPoints law{29, 31, 34, 38, 42, 45};
    const struct {
        int emitter, modelMaximum, point;
        double asked;
        WaterLawPoints stored;
    } cases[] = {
        {Floor, 65, 2, 35.5, {29, 31, 36, 38, 42, 45}}, {Floor, 65, 2, 60, {29, 31, 38, 38, 42, 45}},
        {Floor, 65, 2, 20, {29, 31, 31, 38, 42, 45}},   {Floor, 65, 5, 70, {29, 31, 34, 38, 42, 50}},
        {Ducted, 65, 5, 30, {40, 40, 40, 40, 42, 42}},  {Ducted, 35, 0, 30, {35, 35, 35, 35, 35, 35}},
    };
    PacValues store;
    for (const auto& expected : cases) {
        store.sModele_PAC_III.u8ThermoMaxPac = expected.modelMaximum;
        // dragged() takes the six points as doubles, and here just the one at `point` differs from
        // the stored law.
        std::vector<double> asked(law.begin(), law.end());
        asked[expected.point] = expected.asked;
        EXPECT_EQ(WaterLawLimits(store, 0, expected.emitter).dragged(law, asked), expected.stored)
            << &expected - cases;
    }
}

TEST(WaterLaw, OnlyTheSecondOfTwoZonesStaysUnderTheFirst) {
    PacValues store;
    // The first zone's law is flat at 35, so a result of 35 shows that its cap was applied and 60
    // that it was not. Mask 3 stands for two zones and 7 for three; the cap needs exactly two
    // zones, entry 1 and regulation type 0 or 2.
    store.sParam_Zx_III[0].u8LoiDeau.fill(35);
    for (const auto& [type, mask, entry, highest] : {std::array{2, 3, 1, 35},
                                                     {0, 3, 1, 35},
                                                     {3, 3, 1, 60},
                                                     {2, 7, 1, 60},
                                                     {2, 3, 0, 60},
                                                     {2, 3, 8, 60}}) {
        store.tempTypeRegul = type;
        store.tempSZone = mask;
        const WaterLawLimits limits(store, entry, Radiator);
        EXPECT_EQ(limits.checkIfValueIsValid({}, 5, 60), highest) << type << mask << entry;
        EXPECT_EQ(limits.dragged({}, std::vector(6, 60.0)).back(), highest) << type << mask << entry;
    }
}

TEST(Wiring, ARowOpensOnAnOutputAndAnEmitterThatExist) {
    // Card 5 does not exist, so the row opens on 0/0, while a channel that its card lacks falls
    // back to that card's first: 3/4 opens on 3/1 and 2/6 on 2/4. Attachment 2 points to group B,
    // inactive here, and is dropped. A zone attached to a fan-coil group gives up its output and
    // keeps its ducted emitter; one attached to a substation group keeps its output.
    const struct {
        int attachment, groupEmitter, card, channel;
        std::array<int, 4> opened;  // attachment, card, channel, emitter
    } cases[] = {
        {0, FanCoil, 5, 3, {0, 0, 0, Floor}},    {0, FanCoil, 3, 4, {0, 3, 1, Floor}},
        {0, FanCoil, 2, 6, {0, 2, 4, Floor}},    {1, FanCoil, 3, 1, {1, 0, 0, Ducted}},
        {1, SubStation, 1, 1, {1, 1, 1, Floor}}, {2, FanCoil, 3, 1, {0, 3, 1, Floor}},
    };
    for (const auto& expected : cases) {
        PacValues store;
        store.sParam_Zx_III[8] = {.TypeEmmetteur = expected.groupEmitter, .bGroupeActif = 1};
        store.sParam_Zx_III[7] = {.NumVoieMZ = expected.channel,
                                  .NumCarteMZ = expected.card,
                                  .TypeEmmetteur = Ducted,
                                  .RattachementCassette = expected.attachment};
        // Building the wiring also corrects the emitter in the store, which is why the comparison
        // reads it from there afterwards.
        const ZoneWiring::Row row = ZoneWiring(store)[7];
        EXPECT_EQ((std::array{row.attachment, row.output.card, row.output.channel,
                              store.sParam_Zx_III[7].TypeEmmetteur}),
                  expected.opened)
            << &expected - cases;
    }
}

// Group A is on the regulation board's first output; zone 8 and group B are elsewhere, on the same law.
TEST(Wiring, OnlyActiveCircuitsWithTheirOwnWaterAreComparedWithTheHottestOutput) {
    using Entry = S_PARAM_ZX&;
    // Chained assignments write one value to two fields: the first changes the law, the second
    // takes a circuit out of the comparison. Moving zone 8 to card 1 puts it on group B's output
    // and is refused, whereas group B may share group A's output.
    const struct {
        void (*change)(Entry zone, Entry a, Entry b);
        std::string refusal;
    } cases[] = {
        {[](Entry, Entry, Entry) {}, ""},
        {[](Entry zone, Entry, Entry) { zone.u8LoiDeau[5] = 1; }, "ERREUR_CONFIGURATION_LOI_EAU"},
        {[](Entry, Entry, Entry b) { b.u8LoiDeau[0] = 1; }, "ERREUR_CONFIGURATION_LOI_EAU"},
        {[](Entry zone, Entry, Entry) { zone.u8LoiDeau[5] = zone.RattachementCassette = 1; }, ""},
        {[](Entry zone, Entry a, Entry) { zone.u8LoiDeau[5] = a.NumVoieMZ = 1; }, ""},
        {[](Entry zone, Entry a, Entry) { zone.u8LoiDeau[5] = a.TypeEmmetteur = SubStation; }, ""},
        {[](Entry, Entry, Entry b) { b.u8LoiDeau[0] = b.TypeEmmetteur = SubStation; }, ""},
        {[](Entry zone, Entry, Entry) { zone.NumCarteMZ = 1; }, "CARTE_SORTIE_DIFFERENTE"},
        {[](Entry, Entry, Entry b) { b.NumCarteMZ = 3; }, ""},
    };
    for (const auto& expected : cases) {
        PacValues store;
        store.tempSZone = 0x80;
        auto& entries = store.sParam_Zx_III;
        entries[8] = {.NumCarteMZ = 3, .bGroupeActif = 1};
        entries[9] = {.NumCarteMZ = 1, .bGroupeActif = 1};
        expected.change(entries[7], entries[8], entries[9]);
        // An accepted wiring gives no key, and value_or turns that into an empty name.
        EXPECT_EQ(ZoneWiring(store).refusal().value_or(Key{}).name, expected.refusal) << &expected - cases;
    }
}

TEST(PowerSplit, SharesThatMakeNoSenseOpenAsHalves) {
    PacValues store;
    // 45 and 40 do not add up to 100. 70 and 30 do, yet they also open as 50.
    for (const auto& [first, second, opened] :
         {std::array{35, 65, 35}, {60, 40, 60}, {70, 30, 50}, {45, 40, 50}}) {
        store.sParam_Zx_III[0].u7VolumePiece = first;
        store.sParam_Zx_III[1].u7VolumePiece = second;
        EXPECT_EQ(firstZonePowerShare(store), opened);
    }
}

}  // namespace
}  // namespace kelvio
