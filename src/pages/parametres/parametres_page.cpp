/*
 * Lays out the settings menu as tiles that each open a page, and shows the customer's web code on
 * a page of its own.
 */
#include "pages/parametres/parametres_page.h"

#include "pages/kit/kit.h"
#include "pages/parametres/date.h"
#include "pages/parametres/langue.h"
#include "pages/parametres/screen_settings.h"
#include "rules/web_code.h"
#include "services/services.h"

namespace kelvio {

ParametresPage::ParametresPage(const Context& context) : Page(context, "PARAMETRES"_key) {
    using enum TileColor;
    // The flag after the action is isEmbedded() for the margin and brightness tiles, which concern
    // the embedded screen's panel; the others pass true.
    setContent(tileMenu({
        {2, 1, "REDIMENSIONNEMENT"_key, Beige, opens<RedimensionPage>(), isEmbedded()},
        {3, 1, "LANGUE"_key, Beige, opens<Langue>(), true, "Langue"},
        {3, 2, "DATE_HEURE"_key, Beige, opens<Date>(), true, "Date_Heure"},
        {3, 3, "LUMINOSITE"_key, Beige, opens<LuminositePage>(), isEmbedded()},
        {3, 4, "COMPTE_CLIENT"_key, Beige, opens<AccesDistantPage>(), true, "Acces_Distant"},
    }));
}

AccesDistantPage::AccesDistantPage(const Context& context) : Page(context, "COMPTE_CLIENT"_key) {
    const Key explanation =
        services().config.kelvio ? "COMPTE_CLIENT_TEXT_KELVIO"_key : "COMPTE_CLIENT_TEXT_CORVANE"_key;
    // A function, not a fixed string, so the code is worked out from the store whenever the text
    // is evaluated. The explanation above is chosen once, at construction.
    const Text code = [this] { return customerWebCode(store().sParamSoft); };
    setContent(column({label(explanation, {.maxLines = 3}),
                       paragraph("CODE_WEB_TEXT"_key + Text("\n") + code), space()})
                   ->withMargins(spacings(6), 0));
}

}  // namespace kelvio
