/*
 * Lets the user pick a language in code_, a copy of the stored setting, with the flag following
 * the choice. Validating stores it, switches this program's language and sends the user
 * parameters.
 */
#include "pages/parametres/langue.h"

#include "pages/kit/kit.h"
#include "pages/kit/language.h"

namespace kelvio {
namespace {

struct Language {
    const char* locale;
    const char* flag;
};

// By language code. The last two are not offered, but a heat pump may be set to them.
constexpr Language languages[]{
    {"fr", "Picto_L85xh53_Drapeau_Francais"},
    {"en", "Picto_L85xh53_Drapeau_Anglais"},
    {"pt", "Picto_L85xh53_Drapeau_Portugais"},
    {"nl", "Picto_L85xh53_Drapeau_Neerlandais"},
};

const Language& languageOf(int code) {
    // A code past the table's end, such as 4, gets the French entry instead of reading beyond the
    // array.
    return languages[code < std::ssize(languages) ? code : LanguageCode::French];
}

}  // namespace

Langue::Langue(const Context& context)
    : Page(context, "LANGUE"_key), code_(store().sParam_Utilisateur_III.Langue) {
    Control* flag = picture([this] { return languageOf(code_).flag; });
    Control* choice = list("LANGUE_SELECTION"_key, code_,
                           {{LanguageCode::English, "ANGLAIS"_key}, {LanguageCode::French, "FRANCAIS"_key}});
    setContent(column(
        {centered(flag->withHeight(Length(&PacThemeSize::topbarHeight) * 3)), centered(halfWidth(choice))}));

    onValidate([this] {
        store().sParam_Flash.Langue = store().sParam_Utilisateur_III.Langue = code_;
        // The this-> is needed: a plain context would name the constructor's parameter, which the
        // lambda does not capture.
        chooseLanguage(this->context(), languageOf(code_).locale);
        announceAndSend<C_USER_PARAM>();
        close();
    });
}

}  // namespace kelvio
