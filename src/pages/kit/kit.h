#pragma once

// What a page's source includes: the kit, the plain controls, the store and the commands.

#include "paccom/commands.h"
#include "paccom/pac_values.h"
#include "pages/kit/dialog.h"
#include "pages/kit/page.h"
#include "pages/kit/tile_menu.h"
#include "pages/kit/yes_no_page.h"
#include "rules/format.h"
#include "widgets/bool_select.h"
#include "widgets/buttons.h"
#include "widgets/label.h"
#include "widgets/number_select.h"
#include "widgets/scrolling.h"
