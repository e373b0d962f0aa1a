#pragma once

#include "paccom/frame.h"

namespace kelvio {

struct PacValues;

// What a controller holding `values` answers to a request, after it has done what the request asks.
Frame answerTo(const Frame& request, PacValues& values);
// What a controller that refuses a write answers: the records as it holds them.
Frame keptAnswerTo(const Frame& request, const PacValues& values);

std::vector<Frame> cyclicFrames(const PacValues& values);

}  // namespace kelvio
