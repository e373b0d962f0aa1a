/*
 * Shows a snapshot of the live history as three curves, with three status strips beneath them.
 * `history_` is filled from the store before the drawings are built, and afterwards only
 * `switchView()` and `reset()` fill it again, so curves, scales and strips belong to the same
 * moment. `waterView_` chooses between water and room temperatures and thereby the title, the left
 * scale, the pictograms and two of the curves. Without a connection a notice with a way back is
 * shown.
 */
#include "pages/energie/historique_page.h"

#include "pages/energie/energy_chart.h"
#include "pages/kit/chart.h"
#include "pages/kit/kit.h"

namespace kelvio {
namespace {

// The strips share the plot's left edge and width, so that a state can be read below the
// temperatures of the same time.
constexpr QRectF plot(60, 77, 360, 100);
constexpr QRectF firstStrip(60, 197, 360, 10);
constexpr Qt::Alignment fromLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment fromRight = Qt::AlignRight | Qt::AlignVCenter;

constexpr QColor white{0xF4, 0xF4, 0xF4};
constexpr QColor orange{0xE2, 0x7E, 0x00};
constexpr QColor yellow{0xFF, 0xD3, 0x00};
constexpr QColor red{0xF5, 0x3D, 0x3D};
constexpr QColor blue{0x00, 0x6F, 0x95};

// A mode together with hot water or the pool has no colour.
QColor stateColor(int state) {
    // Frost protection and external heating count as heating, external cooling as cooling. The
    // colours come from `energyLooks`, so a use looks the same here as on the energy pages.
    switch (state) {
        case RunState::Off: return white;
        case RunState::Heating:
        case RunState::FrostProtection:
        case RunState::ExternalHeating: return energyLooks[EnergyUse::Heating].color;
        case RunState::Cooling:
        case RunState::ExternalCooling: return energyLooks[EnergyUse::Cooling].color;
        case RunState::HotWater: return energyLooks[EnergyUse::HotWater].color;
        case RunState::Pool: return energyLooks[EnergyUse::Pool].color;
        default: return Qt::transparent;
    }
}

auto whileOn(QColor color) {
    return [color](int output) {
        // The marker of a missing sample is tested apart, so that it cannot pass for an output
        // that is on. An output of 0 is transparent, 1 takes the colour.
        return output >= 1 && output != S_PARAM_TPS_REEL::noSample ? color : QColor(Qt::transparent);
    };
}

// Beside the plot, level with `y`.
void placeAtLeft(Board& chart, double y, double height, const Text& text, const Length& size) {
    // `y` is the middle of the text. The room ends at 57, three short of the plot, and the text is
    // set against that end.
    chart.place(QRectF(1, y - height / 2, plot.left() - 4, height),
                label(text, {.size = size, .align = fromRight}));
}

void placeAtRight(Board& chart, double y, double height, const Text& text, const Length& size) {
    // Mirrors the left side: the room runs from 423 to 479, just inside the grid of 480.
    chart.place(QRectF(plot.right() + 3, y - height / 2, 56, height),
                label(text, {.size = size, .align = fromLeft}));
}

}  // namespace

HistoriquePage::HistoriquePage(const Context& context)
    : Page(context, [this] { return waterView_ ? "HISTORIQUE_T_EAU"_key : "HISTORIQUE_T"_key; }),
      history_(liveHistory(store())) {
    // The drawings read the fields of `history_` in place, so a later assignment to it reaches
    // them without building the chart again.
    auto* chart = new Chart("Trame_Historique_TR");
    addCurves(*chart);
    addLegends(*chart);
    addStrips(*chart);
    chart->place(QRectF(416, 236, 60, 33), new PacSmallButton(
                                               tilePicture(TileColor::Beige), [this] { reset(); }, "R.A.Z."));
    setBackdrop(chart);

    Control* notice =
        middleColumn({paragraph("NOT_CONNECTED_DEVICE"_key), button("RETURN"_key, [this] { close(); })});
    fill(when([this] { return !isConnected(); }, notice));
}

void HistoriquePage::addCurves(Board& chart) {
    chart.place(plot, graphOverhang, graphLines([this] { return lines(); }));

    const auto degrees = [this](Value<int> bound) -> Text {
        return [this, bound] {
            // `tenths` takes tenths of a degree, so a bound of 20 goes in as 200. Without outdoor
            // samples all four bounds stay blank.
            return history_.outdoor.empty() ? QString() : QString(tenths(bound() * 10) + "°C");
        };
    };
    const Length size = &PacThemeSize::listSelectTopFontSize;
    // The left bounds go through `leftScale()`, because the scale changes with the view. The
    // outdoor bounds on the right belong to both views and are read directly.
    placeAtLeft(chart, plot.top(), 16, degrees([this] { return leftScale().upper; }), size);
    placeAtLeft(chart, plot.bottom() - 2, 16, degrees([this] { return leftScale().lower; }), size);
    placeAtRight(chart, plot.top(), 16, degrees(live(history_.outdoorScale.upper)), size);
    placeAtRight(chart, plot.bottom() - 2, 16, degrees(live(history_.outdoorScale.lower)), size);

    // Sixty minutes on a width of 360 make 6 a minute: ten minutes ago lies at 360 and now at 420.
    // Each label starts 4 or 5 further left.
    for (const auto& [x, minutes] : {std::pair(55, "-60 mn"), {355, "-10"}, {416, "0"}}) {
        chart.place(QRectF(x, 181, 50, 14), label(minutes, {.align = fromLeft}));
    }
}

void HistoriquePage::addLegends(Board& chart) {
    chart.place(QRectF(6, 89, 26, 24), picture([this] { return leftPictograms().first; }))
        ->place(QRectF(32, 89, 26, 24), picture([this] { return leftPictograms().second; }))
        ->place(QRectF(422, 89, 52, 24), picture("Picto_Histo_L52xh24_Temp_Exterieure"));
    // The same button stands on either side of the plot, and both switch the view.
    for (const double x : {10, 426}) {
        auto* area = new PictureButton({.icon = "icon_swap", .iconScale = 0.7}, [this] { switchView(); });
        chart.place(QRectF(x, 119, 45, 45), area->named("CHANGER_DE_COURBES"_key));
    }
}

void HistoriquePage::addStrips(Board& chart) {
    const double height = firstStrip.height();
    const auto strip = [height](int row) {
        // A tenth is taken off above and below, so a row of 10 paints 8 and leaves a gap of 2 to
        // the next one.
        return inset(firstStrip.translated(0, row * height), 0, height / 10);
    };
    chart
        .place(strip(0),
               statusStrip(live(history_.hotWater), whileOn(energyLooks[EnergyUse::HotWater].color)))
        ->place(strip(1), statusStrip(live(history_.backup), whileOn(red)))
        ->place(strip(2), statusStrip(live(history_.state), stateColor));

    const Length size = Length(&PacThemeSize::listSelectTopFontSize) * 0.8;
    placeAtRight(chart, strip(0).center().y(), height, "ECS", size);
    placeAtLeft(chart, strip(1).center().y(), height, "APPOINT"_key, size);
    placeAtRight(chart, strip(1).center().y(), height, "CHAUD"_key, size);
    placeAtLeft(chart, strip(2).center().y(), height, "ETAT"_key, size);
}

std::vector<GraphLine> HistoriquePage::lines() const {
    // Outdoor comes first in both views and so lies beneath the other two, which share the left
    // scale.
    const GraphLine outdoor{white, history_.outdoor, history_.outdoorScale};
    if (waterView_)
        return {outdoor, {red, history_.flow, leftScale()}, {blue, history_.waterReturn, leftScale()}};
    return {outdoor, {orange, history_.first, leftScale()}, {yellow, history_.second, leftScale()}};
}

std::pair<QString, QString> HistoriquePage::leftPictograms() const {
    // The pair follows the order of the curves in `lines()`: the first pictogram belongs to the
    // second curve, the second to the third. The water view is tested first, so the buffer tank
    // and the zones matter only in the room view.
    if (waterView_) return {"Picto_Histo_L26xh24_Temp_Eau_Depart", "Picto_Histo_L26xh24_Temp_Eau_Retour"};
    if (history_.bufferTank) return {"Picto_Histo_L26xh24_Temp_Ballon_Tampon", ""};
    return {history_.zone1 ? "Picto_Histo_L26xh24_Maison_Z1" : "",
            history_.zone2 ? "Picto_Histo_L26xh24_Maison_Z2" : ""};
}

void HistoriquePage::switchView() {
    waterView_ = !waterView_;
    // The new view starts from fresh samples, so time moves on with each switch.
    history_ = liveHistory(store());
}

void HistoriquePage::reset() {
    // The store is cleared before the snapshot is taken again; the other way round the old curves
    // would stay on the page.
    resetLiveHistory(store());
    announce();
    history_ = liveHistory(store());
}

}  // namespace kelvio
