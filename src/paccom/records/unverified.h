#pragma once

#include "paccom/record.h"

// Positions and lengths that have not been verified against a controller. Each is used from here only, so
// one edit corrects it. The order of the two general answers is of the same kind: see SC_RECUP_GENERAL.
namespace kelvio::unverified {

namespace t1 {
inline constexpr At primaire{32}, zone1{48}, zone2{68}, ecs{88}, piscine{104}, regExt{112}, tpsFonct{120};
inline constexpr At regulEsclave{140}, date{152}, demandeFrigo{160};
inline constexpr std::size_t length = 168;  // the debug list follows and is not decoded
}  // namespace t1

namespace statutPac {
inline constexpr Bits produced = U16(2), consumed = U16(4), hoursPowered = U16(6), faults = U16(20);
inline constexpr At fonctionIn{8}, fonctionOut{12}, inTor{14}, outTor{18};
inline constexpr std::size_t length = 32;
}  // namespace statutPac

namespace statutZx {
inline constexpr Bits roomSetPoint = I16(2), flowTemperature = I16(6), returnTemperature = I16(8);
inline constexpr Bits flowRate = U16(10), valve = U8(14), circulator = U8(15), fan = U8(16);
}  // namespace statutZx

inline constexpr std::size_t statutEcsLength = 16;
inline constexpr Bits poolSetPoint = I16(0);

namespace cascade {
inline constexpr Bits demand = U8(0), total = U8(1), available = U8(2), present = U8(3), running = U8(4);
inline constexpr std::size_t masterLength = 8, length = 12;
}  // namespace cascade

namespace demande {
inline constexpr Bits demand{0, 0, 4}, backupRunning = Flag(1, 0);
inline constexpr At supplement{4};
inline constexpr Bits coldSetPoint = I16(0), coldTank = I16(2);  // within the supplement
inline constexpr std::size_t supplementLength = 4, length = 8;
}  // namespace demande

// Only logged: whatever they really are, these bits go back to the controller as they came.
namespace modeEcs {
inline constexpr Bits legionellaHolidayOff = Flag(1, 3), reduced = I16(2), overrideTime = U16(10);
inline constexpr Bits overrideSetPoint = I16(12), holidaySetPoint = I16(14);
}  // namespace modeEcs

namespace commun {
inline constexpr Bits outdoorTemperature = I16(14), defrosts = U16(16), model = U8(19);
inline constexpr At statut{18};
inline constexpr std::size_t statutLength = 1;
}  // namespace commun

inline constexpr int geoTimesLength = 16;  // the compressor times that open the ground-source part
inline constexpr int moltekLength = 40;
inline constexpr Bits appletConnect = Flag(18, 0);

// The eight radio statuses are taken from the end of a second cyclic frame that has room for them.
inline constexpr std::size_t radioStatusesFromEnd = 32;

}  // namespace kelvio::unverified
