#pragma once

#include "pages/kit/screen.h"
#include "widgets/selector.h"

// What several pages of the installation show. An `entry` is the index of a zone or a group.
namespace kelvio {

// Follows a renaming.
Text entryName(const Context& context, int entry);

// A bold red text at one side of its room.
Control* warningLine(const Text& text, Qt::Alignment side, int lines = 2);

// An empty place as high as a labelled selector.
Control* emptySelector();

// The titles above a table's equal columns.
Control* tableHeader(const std::vector<Text>& titles);

// Values from 0, shown from 1.
Items ordinalItems(int count);

Control* circulatorButton(Screen& page, int entry);
Control* damperButton(Screen& page, int zone);

// The title of the page that edits the hysteresis of an entry's probe, and what opens that page.
Text probeHysteresisTitle(const Context& context, int entry);
Action opensProbeHysteresis(Screen& page, int entry);

}  // namespace kelvio
