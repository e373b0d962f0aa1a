#pragma once

#include "pages/context.h"

namespace kelvio {

class Screen;

// The first page of a named route. Any other name opens the login screen.
Screen* firstPageOf(const QString& routeName, const Context& context);

}  // namespace kelvio
