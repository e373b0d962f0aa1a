/*
 * Small builders shared by the installation pages: names, warnings, table headers, and buttons
 * that lead to an entry's settings. Names are texts evaluated on reading, so titles and buttons
 * built from them follow a renaming.
 */
#include "pages/hydraulique/parts.h"

#include "pages/hydraulique/equipment.h"
#include "pages/installation/hysteresis.h"
#include "pages/kit/kit.h"
#include "rules/installation.h"
#include "services/services.h"

namespace kelvio {

Text entryName(const Context& context, int entry) {
    // Keeps a reference to the store, not to the context, so only the store has to outlive the
    // text.
    return [&store = context.services.store, entry] { return workingName(store, entry); };
}

Control* warningLine(const Text& text, Qt::Alignment side, int lines) {
    return label(
        text, {.bold = true, .color = colors::warning, .align = side | Qt::AlignVCenter, .maxLines = lines});
}

Control* emptySelector() {
    return (new Control)->withHeight(&PacThemeSize::listSelectHeight);
}

Control* tableHeader(const std::vector<Text>& titles) {
    Controls cells;
    for (const Text& title : titles) cells.push_back(label(title, {.bold = true}));
    return row(cells)->withHeight(ofHeight(0.07));
}

Items ordinalItems(int count) {
    Items items = numberItems(1, count);
    // Only the values move down by one; the labels stay. For a count of 3 the labels 1, 2, 3 carry
    // the values 0, 1, 2, which match entry indexes.
    for (PacListSelectItem& item : items) --item.value;
    return items;
}

Control* circulatorButton(Screen& page, int entry) {
    const Text name = "GESTION_CIRCULATEUR"_key;
    return button(name,
                  page.opens<GestionCirculateurPage>(name + " " + entryName(page.context(), entry), entry));
}

Control* damperButton(Screen& page, int zone) {
    return button("GESTION_REGISTRE"_key, page.opens<GestionRegistrePage>(zone));
}

Text probeHysteresisTitle(const Context& context, int entry) {
    return "HYSTERESIS_SONDE"_key + entryName(context, entry);
}

// Uses the same title as probeHysteresisTitle, so a button and the page it opens can share one
// name.
Action opensProbeHysteresis(Screen& page, int entry) {
    return page.opens<HysteresisPage>(probeHysteresisTitle(page.context(), entry), HysteresisOf::Room, entry);
}

}  // namespace kelvio
