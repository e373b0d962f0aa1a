/*
 * Shows the history of one energy use as vertical bars, by month, day or hour. The constructor
 * stacks one finished chart for each period and `when` lets through the one that matches
 * `period_`, so the buttons only set `period_` or `use_`. Bars and scale labels both come from
 * `bars()`, which reads the store with the current choice. The data itself is requested at
 * opening, in three requests spread over four seconds.
 */
#include "pages/energie/histo_page.h"

#include "pages/energie/energy_chart.h"
#include "pages/kit/chart.h"
#include "pages/kit/kit.h"

namespace kelvio {
namespace {

// The index in `periodLooks` is the period number used throughout the page, so its order must stay
// that of `EnergyPeriod`.
struct PeriodLook {
    Key button, axis;
    const char* unit;
    const char* grid;
};

// By EnergyPeriod.
constexpr PeriodLook periodLooks[]{
    {"12_MOIS"_key, "MOIS"_key, "KWh", "Trame_Historique_Consommations_12"},
    {"24_JOURS"_key, "JOURS"_key, "KWh", "Trame_Historique_Consommations_24"},
    {"24_HEURES"_key, "HEURES"_key, "Wh", "Trame_Historique_Consommations_24"},
};

constexpr QRectF plot(24, 100, 360, 152);
constexpr double barShare = 0.8;  // of its slot's width

void paintBars(Canvas& canvas, const std::pair<EnergyBars, QColor>& shown) {
    const auto& [bars, color] = shown;
    const double slot = canvas.box.width() / std::ssize(bars.values);
    // Half of the free fifth lies on each side of a bar. Twelve bars on a plot 360 wide have slots
    // of 30, so the first bar starts at 3 and is 24 wide.
    double left = slot * (1 - barShare) / 2;
    for (const int value : bars.values) {
        // Canvas coordinates grow downwards, so the bar hangs from its computed top: 50 on a scale
        // of 200 fills the lowest quarter.
        const double height = canvas.box.height() * value / bars.scale;
        canvas.fillRect(QRectF(left, canvas.box.bottom() - height, slot * barShare, height), color);
        left += slot;
    }
}

}  // namespace

HistoPage::HistoPage(const Context& context, bool consumed)
    : Page(context, consumed ? "HISTO_CONSOMMEES"_key : "HISTO_PRODUITES"_key), consumed_(consumed) {
    auto* board = new Board;
    for (int period = 0; period < std::ssize(periodLooks); ++period) {
        board->fill(when([this, period] { return period_ == period; }, chart(period)));
    }
    setBackdrop(
        board->place(QRectF(68, 52, 316, 32), useButtons())->place(energySideColumn, periodButtons()));

    if (consumed) {
        requestHistories<SC_ENER_CONS_12M, SC_ENER_CONS_24J, SC_ENER_CONS_24H>();
    } else {
        requestHistories<SC_ENER_PROD_12M, SC_ENER_PROD_24J, SC_ENER_PROD_24H>();
    }
}

template <class Months, class Days, class Hours>
void HistoPage::requestHistories() {
    // The months go out at once, as they are the first view; days and hours follow two and four
    // seconds after the opening. The type arguments must therefore come in that order.
    send<Months>();
    daysRequest_.once(2s, [this] { send<Days>(); });
    hoursRequest_.once(4s, [this] { send<Hours>(); });
    // A page closed within four seconds must not send the requests still waiting.
    onClose([this] {
        daysRequest_.cancel();
        hoursRequest_.cancel();
    });
}

EnergyBars HistoPage::bars() const {
    return energyBars(store(), consumed_, period_, use_);
}

Control* HistoPage::chart(int period) {
    const PeriodLook& look = periodLooks[period];
    auto* board = new Chart(look.grid);
    // The colour travels with the bars because `paintBars` stands outside the page and cannot read
    // `use_`.
    const auto shown = [this] { return std::pair(bars(), energyLooks[use_].color); };
    board->place(plot, new Drawing<std::pair<EnergyBars, QColor>>(shown, paintBars));

    // Starts at 1, so the base line has no number. With a scale of 500, step 2 reads 200 and sits
    // just above the line at 191.2.
    for (int step = 1; step <= energyGraduations; ++step) {
        const double line = plot.bottom() - plot.height() * step / energyGraduations;
        board->place(QRectF(plot.left() + 1, line - 13, 80, 12.5),
                     numberOverBars([this, step] { return bars().scale * step / energyGraduations; }));
    }
    const double slot = plot.width() / barCount(period);
    for (int bar = 0; bar < barCount(period); ++bar) {
        // Reads the controller's date each time, so the labels move on with it instead of keeping
        // the date of the opening.
        const auto text = [this, period, bar] { return barLabel(store().cyclRegT1.sDate, period, bar); };
        board->place(QRectF(plot.left() + bar * slot, plot.bottom(), slot, 20),
                     label(text, {.size = ofWidth(9.5 / 480)}));
    }

    const LabelStyle fromLeft{.align = Qt::AlignLeft | Qt::AlignVCenter};
    return board->place(QRectF(plot.left() + 3, 70, 40, 16), label(look.unit, fromLeft))
        ->place(QRectF(plot.right() + 8, plot.bottom(), 80, 20), label(look.axis, fromLeft));
}

Control* HistoPage::useButtons() {
    Controls buttons;
    for (int use = 0; use < EnergyUse::Count; ++use) {
        const auto picture = [this, use] {
            // The chosen use keeps the plain picture name; the others take the dark variant.
            return QString(energyLooks[use].picture) + (use == use_ ? "" : "_dark");
        };
        auto* button = new PacSmallButton(picture, [this, use] { use_ = use; });
        buttons.push_back(button->named(energyLooks[use].name)->withWidth({})->withHeight({}));
    }
    return row(buttons);
}

Control* HistoPage::periodButtons() {
    Controls buttons;
    for (int period = 0; period < std::ssize(periodLooks); ++period) {
        buttons.push_back(tabButton(
            periodLooks[period].button, [this, period] { return period_ == period; },
            [this, period] { period_ = period; }));
    }
    return centered(column(buttons));
}

}  // namespace kelvio
