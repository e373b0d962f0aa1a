#pragma once

namespace kelvio {

struct S_DATE;
struct S_INSTALL_PAC;

// The most that the five bits of u5VerificationAnnuelle can count.
inline constexpr int maxAnodeChecks = 31;

// The tank's anode is checked six months after commissioning, then at each anniversary of it.
bool isAnodeCheckDue(const S_INSTALL_PAC& installation, const S_DATE& today);

}  // namespace kelvio
