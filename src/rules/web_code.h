#pragma once

#include <QString>

namespace kelvio {

struct S_PARAM_ETHER_SOFT;

// The four digits that tie a heat pump to its owner's web account.
// The formula is provisional: it has not been checked against the web service.
QString customerWebCode(const S_PARAM_ETHER_SOFT& boards);

}  // namespace kelvio
