/*
 * Shows two information pages, one for SOLVARA and one for the other models, by handing a
 * scrolling SheetView a function that composes the sheet from the store.
 */
#include "pages/infos/infos_systeme_page.h"

#include "pages/infos/sheet_view.h"
#include "pages/kit/kit.h"
#include "services/services.h"

namespace kelvio {
namespace {

using namespace system_info;

// The identity is gathered once, here, while the returned closure reads the store again at each
// call. It holds a reference to the page and must not outlive it.
Value<Sheet> sheetOf(const Page& page, Sheet (*compose)(const PacValues&, const Identity&)) {
    const Config& config = page.services().config;
    const auto& boards = page.store().sParamSoft;
    const Identity identity{config.kelvio, getVersionSoft(boards, config.version, config.isEmbedded()),
                            macAddress(boards)};
    return [&page, compose, identity] { return compose(page.store(), identity); };
}

}  // namespace

InfosSystemePage::InfosSystemePage(const Context& context) : Page(context, "INFOS_VERSIONS"_key) {
    setContent(scrolling(new SheetView(sheetOf(*this, generalSheet))));
}

InfosSystemeSolvaraPage::InfosSystemeSolvaraPage(const Context& context)
    : Page(context, "INFOS_VERSIONS"_key) {
    // Only the versions block may shrink its text to 6; the other blocks keep their own minimum.
    setContent(scrolling(new SheetView(sheetOf(*this, solvaraSheet), {.minTextSize = 6})));
}

}  // namespace kelvio
