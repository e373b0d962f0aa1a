/*
 * Draws a number on a patch cut to its digits, for the bars of the energy charts.
 */
#include "pages/energie/energy_chart.h"

#include "rules/format.h"
#include "style/font.h"

namespace kelvio {

Control* numberOverBars(Value<std::int64_t> number) {
    return new Drawing<QString>(
        [number = std::move(number)] { return decimal(number()); },
        [](Canvas& canvas, const QString& digits) {
            // The digits shrink to fit a low room. A room without height gives 0, so the font is
            // then measured at size 1.
            const int size = qRound(std::min(canvas.theme.listSelectTopFontSize, canvas.box.height()));
            QRectF patch = canvas.box;
            patch.setWidth(QFontMetricsF(screenFont(std::max(size, 1), false)).horizontalAdvance(digits) +
                           size / 2.0);
            canvas.panel(patch, colors::veil);
            canvas.text(patch, digits, {.size = static_cast<double>(size)});
        });
}

}  // namespace kelvio
