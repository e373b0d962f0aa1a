#include "pages/maintenance/pump_down_page.h"

#include "pages/kit/kit.h"

namespace kelvio {
namespace {

// By PumpDownStep.
constexpr std::array stepTexts{"PUMP_DOWN_TEXT"_key, "PUMP_DOWN_TEXT_1"_key, "PUMP_DOWN_TEXT_2"_key,
                               "PUMP_DOWN_TEXT_3"_key, "PUMP_DOWN_TEXT_4"_key};

Control* pressureLine(const char* name, Value<int> pressure) {
    return label("PRESSION"_key + Text([=] { return QString(" %1 : %2").arg(name, tenths(pressure())); }),
                 {.align = Qt::AlignLeft | Qt::AlignVCenter})
        ->withHeight(Length(&PacThemeSize::listSelectTopFontSize) * 1.6);
}

Control* gauge(Value<double> level) {
    const auto paint = [](Canvas& canvas, double filled) {
        canvas.fillRect(QRectF(0, 0, canvas.box.width() * filled, canvas.box.height()), colors::accent);
        canvas.outline(canvas.box, colors::text, frameWidth);
    };
    return (new Drawing<double>(std::move(level), paint))
        ->withWidth(Length(&PacThemeSize::validButtonWidth) * 4)
        ->withHeight(ofWidth(30.0 / 640));
}

}  // namespace

PumpDownPage::PumpDownPage(const Context& context, PumpDownStep step, Report<PumpDownStep> onStepChanged)
    : Page(context, "PUMP_DOWN"_key),
      step_(step),
      shownStep_(step),
      started_(step == PumpDownStep::Pumping || step == PumpDownStep::Settling) {
    const auto chosen = [this, onStepChanged = std::move(onStepChanged)] {
        step_ = started_ ? PumpDownStep::Pumping : PumpDownStep::Stopped;
        onStepChanged(step_);
        takeTurn(true);
    };
    Control* readings = column({pressureLine("HP410", [this] { return store().i16In_Pression_HP410; }),
                                pressureLine("BP410", [this] { return store().i16In_Pression_BP410; }),
                                gauge([this] { return pumpDownGaugeLevel(store().i16In_Pression_BP410); })})
                            ->aligned(Qt::AlignLeft);
    Control* selector = yesNo("MODE_COMMANDE_PROCEDURE"_key, {started_, chosen}, NoFirst);
    setContent(
        column({space(), row({selector->withWidth({}), readings})->withGap(spacings(12)), space(),
                paragraph([this] { return stepTexts[static_cast<std::size_t>(shownStep_)]; }), space()})
            ->withMargins(spacings(4), 0));

    onValidate([this] { close(); });
    onUpdate([this] { takeTurn(false); });
    takeTurn(false);
}

// The technician's choice goes out as it is; each turn of the page's own replaces the copy that it still has
// in the queue, and a choice or a new step drops what the earlier step has left there.
void PumpDownPage::takeTurn(bool chosen) {
    const PumpDownStep from = step_;
    const auto [order, next] = pumpDownTurn(step_, store());
    shownStep_ = std::exchange(step_, next);
    if (chosen || next != from) dropRepeats();
    if (order == PumpDownOrder::None) return;

    Frame command = order == PumpDownOrder::Pump ? SC_TYPE_PUMP_DOWN::build(store())
                                                 : SC_TYPE_PUMP_DOWN_STOP::build(store());
    chosen ? send(std::move(command)) : repeat(std::move(command));
}

}  // namespace kelvio
