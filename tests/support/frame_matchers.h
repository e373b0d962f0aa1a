#pragma once

#include <gmock/gmock.h>

#include "paccom/frame.h"

namespace kelvio {

inline testing::Matcher<Frame> IsFrame(int com, int scom,
                                       const testing::Matcher<Bytes>& payload = testing::_) {
    using testing::Field;
    return AllOf(Field("com", &Frame::com, com), Field("scom", &Frame::scom, scom),
                 Field("data", &Frame::data, payload));
}

}  // namespace kelvio
