#pragma once

#include "widgets/selector.h"

// The selectors that several of the installer's pages share.
namespace kelvio {

// Items whose values are their places: 0, 1, 2, …
Items itemsInOrder(const std::vector<Text>& texts);

// The time that a three-way valve takes from one end to the other.
Control* valveRotationTime(int& seconds);

// Speed-controlled, or switched by a relay.
Control* circulatorType(Binding<int> type);

// The speed code of a circulator that a relay switches.
inline constexpr int fullCirculatorSpeed = 7;

// 0 is the circulator's own default; 1 to 7 are 40 to 100 %.
Control* circulatorSpeed(int& speed);

// An explanation that stands beside a selector, and is as high.
Control* sideNote(const Text& text, int lines = 3);

}  // namespace kelvio
