#pragma once

#include <QString>

namespace kelvio {

struct Context;

// Switches every text to that language, and keeps the choice for the next start.
void chooseLanguage(const Context& context, const QString& locale);

}  // namespace kelvio
