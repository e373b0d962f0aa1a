#pragma once

#include <array>
#include <optional>

#include "paccom/pac_values.h"
#include "rules/text.h"

// How the zones and the water groups of a multi-zone installation are wired.
namespace kelvio {

inline constexpr int multiZoneCardChannels = 5;
inline constexpr int regulationBoardChannels = 2;

// Channels count from 0.
struct WiredOutput {
    int card = OutputCard::FirstMultiZone;
    int channel = 0;

    static WiredOutput of(const S_PARAM_ZX& entry);
    void writeTo(S_PARAM_ZX& entry) const;

    bool onRegulationBoard() const { return card == OutputCard::RegulationBoard; }
    // Lowers the channel to the last that the card has.
    void fitChannel();

    bool operator==(const WiredOutput&) const = default;
};

// The group whose emitter, water and modes a zone with this attachment takes. There is none for an
// autonomous zone, nor behind a sub-station.
const S_PARAM_ZX* rulingGroup(const PacValues& store, int attachment);

// The table of the eight zones while it is edited. Outputs reach the records only with commit().
class ZoneWiring {
public:
    struct Row {
        WiredOutput output;
        int attachment = Attachment::Autonomous;
        bool active = false;
    };

    // Reads the records, and turns into a floor each zone whose emitter only a group can feed.
    explicit ZoneWiring(PacValues& store);

    Row& operator[](int zone) { return rows_.at(zone); }

    // Also writes the attachment, and the emitter that follows from it, into the zone's record.
    void modificationRegroupement(int zone, int attachment);
    // A zone whose group has been switched off under the table is autonomous again, as at opening.
    void followGroups();

    // Why the table cannot be accepted, if anything is wrong with it.
    std::optional<Key> refusal() const;
    void commit();

private:
    void holdAttachment(int zone, int attachment);
    bool sharesAnOutput() const;
    bool hasOwnWater(int entry) const;
    bool passesVerificationLoiEau() const;

    PacValues& store_;
    std::array<Row, zoneAndGroupCount> rows_;  // the groups are only compared with
};

}  // namespace kelvio
