/*
 * Matches frames in GoogleMock expectations by command and sub-command, with any payload unless
 * one is given. `To` adds the destination to another frame matcher, as in To(1, IsFrame(2, 3)).
 */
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

inline testing::Matcher<Frame> To(int link, const testing::Matcher<Frame>& frame) {
    return AllOf(testing::Field("destination", &Frame::destination, LIEN_COM(link)), frame);
}

}  // namespace kelvio
