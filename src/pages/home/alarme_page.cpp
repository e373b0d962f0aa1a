#include "pages/home/alarme_page.h"

#include "pages/kit/kit.h"
#include "rules/faults.h"

namespace kelvio {
namespace {

Control* alarmRow(int word) {
    const Length height = ofHeight(0.1);
    auto* badge = new PictureButton({.background = isSevereFault(word) ? "Bouton_L40xh29_Rouge" : "Bouton_L40xh29_Jaune",
                                     .text = decimal(faultNumber(word)),
                                     .bold = true},
                                    nullptr);
    return row({badge->withHeight(height)->withWidth(height * (40.0 / 29)),
                label(faultText(word), {.align = Qt::AlignLeft | Qt::AlignVCenter, .maxLines = 2})})
        ->withGap(spacings(5))
        ->withMargins(spacings(3), 0)
        ->withHeight(height * 1.3);
}

Control* separator() {
    const auto paint = [](Canvas& canvas, const QColor& color) { canvas.fillRect(canvas.box, color); };
    return (new Drawing<QColor>(colors::text, paint))->withHeight(2);
}

}  // namespace

AlarmePage::AlarmePage(const Context& context) : Page(context, "ALARMES"_key) {
    Controls rows;
    for (const int word : faultsByBoard(store())) {
        if (!rows.empty()) rows.push_back(separator());
        rows.push_back(alarmRow(word));
    }
    rows.push_back(space());
    setContent(scrolling(column(rows)));
}

}  // namespace kelvio
