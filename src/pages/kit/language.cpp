/*
 * Applies the locale to the running translations, then writes it to the preferences under the
 * locale key.
 */
#include "pages/kit/language.h"

#include "pages/context.h"
#include "platform/translations.h"
#include "services/services.h"

namespace kelvio {

void chooseLanguage(const Context& context, const QString& locale) {
    context.translations.setLocale(locale);
    context.services.preferences.setValue(preference::locale, locale);
}

}  // namespace kelvio
