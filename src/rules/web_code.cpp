/*
 * Joins MAC bytes 4 and 5 and keeps four decimal digits: 4B and 7F make 19327, hence "9327".
 */
#include "rules/web_code.h"

#include "paccom/records/network.h"
#include "rules/format.h"

namespace kelvio {

QString customerWebCode(const S_PARAM_ETHER_SOFT& boards) {
    return decimal((boards.MacAdress[4] * 256 + boards.MacAdress[5]) % 10000).rightJustified(4, '0');
}

}  // namespace kelvio
