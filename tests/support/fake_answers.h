#pragma once

#include "paccom/frame.h"

namespace kelvio {

struct PacValues;

// What a controller holding `values` answers to a request, after it has done what the request asks.
Frame answerTo(const Frame& request, PacValues& values);

std::vector<Frame> cyclicFrames(const PacValues& values);

}  // namespace kelvio
