/*
 * Holds the wiring table of zones and water groups while it is edited, then checks it and writes
 * it back. The constructor fills one row per record, zones first and groups after them, under the
 * same index as workingEntry. Outputs stay in the rows until commit(), but emitters, laws and
 * modes change in the store at once. refusal() judges the rows together with those records, and
 * commit() does not call it, so the caller has to ask first.
 */
#include "rules/wiring.h"

#include <algorithm>

#include "rules/installation.h"
#include "rules/water_law.h"

namespace kelvio {
namespace {

// The circuit on this output must be the hottest of the installation.
constexpr WiredOutput hottestOutput{OutputCard::RegulationBoard, 0};

// Unlike rulingGroup, this also returns a group that is a sub-station. Null means that the
// attachment names neither group.
const S_PARAM_ZX* groupOf(const PacValues& store, int attachment) {
    if (attachment == Attachment::GroupA) return &workingEntry(store, GroupEntry::A);
    if (attachment == Attachment::GroupB) return &workingEntry(store, GroupEntry::B);
    return nullptr;
}

// A zone behind a group is never on the regulation board.
void fitOutput(ZoneWiring::Row& row) {
    const bool attached = row.attachment != Attachment::Autonomous;
    // The comparison relies on RegulationBoard being the last valid card in the enumeration. A
    // rejected output falls back to channel 0 of the first multi-zone card.
    if (row.output.card > OutputCard::RegulationBoard || (attached && row.output.onRegulationBoard())) {
        row.output = {};
    }
}

}  // namespace

WiredOutput WiredOutput::of(const S_PARAM_ZX& entry) {
    WiredOutput output{entry.NumCarteMZ, entry.NumVoieMZ};
    // A stored channel may exceed what its card has: 4 on the regulation board becomes 1, and 7 on
    // a multi-zone card becomes 4.
    output.fitChannel();
    return output;
}

void WiredOutput::writeTo(S_PARAM_ZX& entry) const {
    entry.NumCarteMZ = card;
    entry.NumVoieMZ = channel;
}

void WiredOutput::fitChannel() {
    channel = std::min(channel, (onRegulationBoard() ? regulationBoardChannels : multiZoneCardChannels) - 1);
}

const S_PARAM_ZX* rulingGroup(const PacValues& store, int attachment) {
    const S_PARAM_ZX* group = groupOf(store, attachment);
    return group && group->TypeEmmetteur != EmitterType::SubStation ? group : nullptr;
}

ZoneWiring::ZoneWiring(PacValues& store) : store_(store) {
    store.tempSZone = pendingZoneMask(store);
    for (int index = 0; index < zoneAndGroupCount; ++index) {
        S_PARAM_ZX& entry = workingEntry(store, index);
        Row& row = rows_[index];
        row.output = WiredOutput::of(entry);
        if (index < zoneCount) {
            // The attachment must be settled before fitOutput below, which bars attached zones
            // from the regulation board. Group rows keep the default, Autonomous, and may stay
            // there.
            holdAttachment(index, entry.RattachementCassette);
            row.active = isZonePending(store, index);
        } else {
            row.active = entry.bGroupeActif == 1;
        }
        fitOutput(row);
    }
}

void ZoneWiring::followGroups() {
    for (int zone = 0; zone < zoneCount; ++zone) {
        const S_PARAM_ZX* group = groupOf(store_, rows_[zone].attachment);
        // Once released, a zone's row is autonomous, so switching the group on again does not
        // attach it anew.
        if (!group || group->bGroupeActif != 0) continue;
        holdAttachment(zone, rows_[zone].attachment);
        fitOutput(rows_[zone]);
    }
}

// As the table opens: a zone behind a group that is off is autonomous, with no emitter that only a group
// can feed. The record keeps its attachment until the table is validated.
void ZoneWiring::holdAttachment(int zone, int attachment) {
    S_PARAM_ZX& entry = workingEntry(store_, zone);
    const S_PARAM_ZX* group = groupOf(store_, attachment);
    rows_[zone].attachment = !group || group->bGroupeActif != 0 ? attachment : Attachment::Autonomous;
    // Emitters from Ducted upwards need a ruling group. A zone behind a sub-station has none, so
    // it becomes a floor too, although it stays attached.
    if (!rulingGroup(store_, rows_[zone].attachment) && entry.TypeEmmetteur >= EmitterType::Ducted)
        resetToFloor(entry);
}

void ZoneWiring::modificationRegroupement(int zone, int attachment) {
    S_PARAM_ZX& entry = workingEntry(store_, zone);
    // The record is written here at once, whereas holdAttachment changes the attachment in the row
    // alone.
    entry.RattachementCassette = rows_[zone].attachment = attachment;
    if (const S_PARAM_ZX* group = rulingGroup(store_, attachment)) {
        entry.TypeEmmetteur = group->TypeEmmetteur;
    } else {
        // Without a ruling group the zone starts afresh, heating only and on the default floor
        // law, even if it was autonomous already. Its previous law is lost.
        entry.bModeChaud = 1;
        entry.bModeFroid = 0;
        resetToFloor(entry);
    }
    // A zone that leaves the regulation board for a group lands on the fallback output. That may
    // already be taken, which refusal() then reports.
    fitOutput(rows_[zone]);
}

std::optional<Key> ZoneWiring::refusal() const {
    if (sharesAnOutput()) return "CARTE_SORTIE_DIFFERENTE"_key;
    if (!passesVerificationLoiEau()) return "ERREUR_CONFIGURATION_LOI_EAU"_key;
    return std::nullopt;
}

void ZoneWiring::commit() {
    // Rows of inactive zones are written as well; those of the groups are not.
    for (int zone = 0; zone < zoneCount; ++zone) {
        rows_[zone].output.writeTo(workingEntry(store_, zone));
        workingEntry(store_, zone).RattachementCassette = rows_[zone].attachment;
    }
}

// The two groups are compared with each other on their own page.
bool ZoneWiring::sharesAnOutput() const {
    for (int zone = 0; zone < zoneCount; ++zone) {
        // Starting after `zone` visits each pair once and takes in the groups, which follow the
        // zones.
        for (int other = zone + 1; other < zoneAndGroupCount; ++other) {
            if (rows_[zone].active && rows_[other].active && rows_[zone].output == rows_[other].output)
                return true;
        }
    }
    return false;
}

// An attached zone draws its group's water and a sub-station has none of its own to compare, so
// both stay out of the water law check.
bool ZoneWiring::hasOwnWater(int entry) const {
    if (!rows_[entry].active) return false;
    return entry < zoneCount ? rows_[entry].attachment == Attachment::Autonomous
                             : workingEntry(store_, entry).TypeEmmetteur != EmitterType::SubStation;
}

// No circuit may ask for hotter water, at any point of its law, than the one on the hottest output.
bool ZoneWiring::passesVerificationLoiEau() const {
    const auto lawOf = [this](int entry) { return workingEntry(store_, entry).u8LoiDeau; };
    for (int reference = 0; reference < zoneAndGroupCount; ++reference) {
        if (!hasOwnWater(reference) || rows_[reference].output != hottestOutput) continue;
        for (int other = 0; other < zoneAndGroupCount; ++other) {
            if (hasOwnWater(other) &&
                !std::ranges::equal(lawOf(other), lawOf(reference), std::less_equal())) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace kelvio
