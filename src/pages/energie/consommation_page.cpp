/*
 * Offers the history and the totals of energy, produced or consumed, under a notice that the
 * figures are not contractual.
 */
#include "pages/energie/consommation_page.h"

#include "pages/energie/cumul_page.h"
#include "pages/energie/histo_page.h"
#include "pages/kit/kit.h"

namespace kelvio {

ConsommationPage::ConsommationPage(const Context& context) : Page(context, "SUIVI_ENERGIES"_key) {
    using enum TileColor;
    // Reads the option on each call. The flag given to the pages picks consumed energy when true,
    // and only those two tiles depend on a wattmeter.
    const auto metered = [this] { return store().sOption_PAC_III.CoeffComptagePW != WattmeterType::None; };
    Control* notice = label("DONNEES_NON_CONTRACTUELLES"_key, {.bold = true, .maxLines = 3});
    Control* menu = tileMenu(
        {
            {1, 1, "HISTO_PRODUITES"_key, Beige, opens<HistoPage>(false)},
            {1, 2, "CUMUL_PRODUITES"_key, Beige, opens<CumulPage>(false)},
            {1, 3, "HISTO_CONSOMMEES"_key, Beige, opens<HistoPage>(true), metered},
            {1, 4, "CUMUL_CONSOMMEES"_key, Beige, opens<CumulPage>(true), metered},
        },
        1);
    setContent(column({space(), row({space(), notice->withWeight(3), space()}), menu}));
}

}  // namespace kelvio
