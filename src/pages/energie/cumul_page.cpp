/*
 * Draws one horizontal bar and number for each energy use, over the span chosen in the list at the
 * top, and asks before the partial counters restart. The constructor settles once whether the page
 * is about consumed or produced energy and sends the one request that belongs to it. Bars, numbers
 * and axis labels keep no figures of their own: they go through `counters()`, which works from the
 * store and the chosen span, so a new span needs no new request.
 */
#include "pages/energie/cumul_page.h"

#include "pages/energie/energy_chart.h"
#include "pages/kit/chart.h"
#include "pages/kit/kit.h"

namespace kelvio {
namespace {

// Rows begin at 104 and follow every 30, so the fifth runs from 224 to 252, where the axis labels
// start.
constexpr QRectF firstRow(70, 104, 299, 28);
constexpr double rowPitch = 30;
constexpr double axisY = 252;

Control* horizontalBar(Value<double> share, QColor color) {
    // `shown` is a share of the full scale: 0.5 in a room 299 wide paints 149.5 from the left
    // edge.
    return new Drawing<double>(std::move(share), [color](Canvas& canvas, double shown) {
        canvas.fillRect(QRectF(0, 0, canvas.box.width() * shown, canvas.box.height()), color);
    });
}

}  // namespace

CumulPage::CumulPage(const Context& context, bool consumed)
    : Page(context, consumed ? "CUMUL_CONSOMMEES"_key : "CUMUL_PRODUITES"_key), consumed_(consumed) {
    Control* spans = smallList("PERIODE"_key, span_,
                               {{EnergySpan::SinceCommissioning, "DEPUIS_MISE_SERVICE"_key},
                                {EnergySpan::ThisYear, "ANNEE_COURS"_key},
                                {EnergySpan::Partial, "CUMUL_PARTIEL"_key}});
    Control* since = button([this] { return counters().since; }, nullptr);
    // Only the partial span can be reset. In the other spans the button keeps its room, so `since`
    // does not move.
    Control* reset =
        keepingPlace([this] { return span_ == EnergySpan::Partial; },
                     new PacLargeButton("RAZ"_key, opens<RAZCumulPage>(), PacLargeButton::Look::Plain));
    setBackdrop(chart()
                    ->place(QRectF(firstRow.left(), 54, firstRow.width(), 44), centered(spans))
                    ->place(energySideColumn, centered(column({since, reset}))));

    if (consumed) {
        send<SC_ENER_CUMUL_CONS>();
    } else {
        send<SC_ENER_CUMUL_PROD>();
    }
}

EnergyCounters CumulPage::counters() const {
    return energyCounters(store(), consumed_, span_);
}

Board* CumulPage::chart() {
    auto* board = new Chart("Trame_Cumul_Consommations");
    for (int use = 0; use < EnergyUse::Count; ++use) {
        const EnergyLook& look = energyLooks[use];
        const QRectF line = firstRow.translated(0, use * rowPitch);
        const auto kWh = [this, use] { return counters().kWh[use]; };
        // The cast keeps the fraction: 30 of 120 must give 0.25, where whole numbers would divide
        // to 0.
        const auto share = [this, kWh] { return static_cast<double>(kWh()) / counters().scale(); };
        board->place(QRectF(18, line.top() + 1, 46, 26), picture(look.picture)->named(look.name))
            ->place(inset(line, 0, line.height() / 10), horizontalBar(share, look.color))
            ->place(inset(line, 4, 6.5), numberOverBars(kWh));
    }

    const Qt::Alignment fromLeft = Qt::AlignLeft | Qt::AlignVCenter;
    const double pitch = firstRow.width() / energyGraduations;
    // Five steps need six labels, both ends included: a scale of 500 reads 0, 100 and so on up to
    // 500.
    for (int step = 0; step <= energyGraduations; ++step) {
        const auto value = [this, step] { return decimal(counters().scale() * step / energyGraduations); };
        board->place(QRectF(firstRow.left() + step * pitch - 2, axisY, pitch - 4, 20),
                     label(value, {.bold = true, .align = fromLeft}));
    }
    return board->place(QRectF(firstRow.right() + 5, axisY - 15, 40, 15), label("kWh", {.align = fromLeft}));
}

RAZCumulPage::RAZCumulPage(const Context& context)
    : YesNoPage(context, {"RAZ_CUMUL"_key, "RAZ_CUMUL_TEXT"_key, "RAZ_CUMUL_OUI_NON"_key}) {
    onYes([this] { announceAndSend<SC_ENER_RAZ>(); });
}

}  // namespace kelvio
