#pragma once

// A macro, because the resource compiler reads this file too.
#define KELVIO_ICON 101
