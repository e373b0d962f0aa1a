#include "rules/component_tests.h"

#include <algorithm>

#include "paccom/codes.h"

namespace kelvio {

bool canTest(const ComponentTest& test, int model, MultiZoneOutput chosen) {
    if (test.code == ComponentCode::MultiZoneRelay) return chosen.output != MultiZoneOutput::Fan;
    if (test.code == ComponentCode::MultiZoneAnalog) return chosen.output != MultiZoneOutput::Pool;
    return test.board != TestedBoard::GroundSource || model == Model::GroundSource;
}

int componentCode(const ComponentTest& test, MultiZoneOutput chosen) {
    if (test.board != TestedBoard::MultiZone) return test.code;
    // A board has six relays, the last for the pool, then six 0-10 V outputs, the last for the fan.
    constexpr int outputsOfAKind = 6;
    return test.code + chosen.board * 2 * outputsOfAKind + std::min(chosen.output, outputsOfAKind - 1);
}

}  // namespace kelvio
