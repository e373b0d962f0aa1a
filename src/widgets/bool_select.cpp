/*
 * Builds the controls for yes-or-no values out of pressable rows and button pairs. Values come in
 * through closures and go out through a binding's report, so the page stays the owner of the
 * state. The exception is a switching PacBoolSelect, which shows its own position and reloads it
 * from the page in appeared(). SelectOuiNon and PacChoixZone hand their buttons to the Selector
 * base through setParts.
 */
#include "widgets/bool_select.h"

#include "widgets/buttons.h"
#include "widgets/label.h"

namespace kelvio {
namespace {

Control* buttonPair(Control* left, Control* right) {
    return row({left, right})->withGap(5)->withMargins(3, 3);
}

// The button is named after its own text, ON or OFF, so the column around it carries the zone's
// name.
Control* zoneSwitch(const PacChoixZone::Zone& zone) {
    const Binding<bool> on = zone.on;
    const Text state = [on] { return on.value() ? "ON"_key : "OFF"_key; };
    // Reports the opposite of what the page holds at the time of the tap. The button keeps no
    // state, so it changes when the page's value does.
    Control* button = choiceButton(state, on.value, [on] { on.report(!on.value()); });
    return column({button})->named(zone.name)->described(state);
}

}  // namespace

// A tap flips position_ and reports the result: from false, the first tap reports true and the
// next one false. The row shows the flipped position even if the page's value has not followed.
PacBoolSelect::PacBoolSelect(const Text& title, Binding<bool> binding, StateTexts texts)
    : PacBoolSelect(
          title, binding.value, [this, report = binding.report] { report(position_ = !position_); },
          std::move(texts), true) {}

PacBoolSelect::PacBoolSelect(const Text& title, Value<bool> state, Action redirect, StateTexts texts)
    : PacBoolSelect(title, std::move(state), std::move(redirect), std::move(texts), false) {}

// Both public constructors end here. The closures of on_ read switches_, position_ and source_,
// and that of stateText_ reads on_; the declaration order in the class has each of them
// constructed before its reader, so it must stay so.
PacBoolSelect::PacBoolSelect(const Text& title, Value<bool> state, Action action, StateTexts texts,
                             bool switches)
    : Pressable(std::move(action)),
      source_(std::move(state)),
      switches_(switches),
      on_(this, Value<bool>([this] { return switches_ ? position_ : source_(); })),
      title_(this, title),
      stateText_(this, Text([this, texts = std::move(texts)] { return *on_ ? texts.on : texts.off; })) {
    named([this] { return *title_; });
    described([this] { return *stateText_; });
    withHeight(&PacThemeSize::boolSelectLowerHeight);
}

// The right end of the row inside the frame. In a switching row this is also face(), so the drawn
// state and the part that reacts coincide. The width is rounded, for example from 50.4 to 50.
QRectF PacBoolSelect::stateArea() const {
    QRectF area = inset(rect(), frameWidth, frameWidth);
    area.setLeft(area.right() - std::round(theme().boolSelectLowerWidth));
    return area;
}

void PacBoolSelect::paintFace(Canvas& canvas) {
    const QRectF state = stateArea();
    canvas.framedPicture(canvas.box, "select_background");
    canvas.picture(state, *on_ ? "bouton_select_on" : "bouton_select", Fit::Stretch);
    // The title's room ends where the state begins, so a long title wraps or shrinks rather than
    // running under it.
    canvas.text(inset(QRectF(0, 0, state.left(), height()), 7, 3), *title_,
                {.size = theme().listSelectBottomFontSize, .maxLines = 2});
    canvas.text(inset(state, 5, 0), *stateText_, {.size = theme().boolSelectBottomFontSize});
}

SelectOuiNon::SelectOuiNon(const Text& question, const Binding<bool>& answer, AnswerOrder order,
                           AnswerTexts texts) {
    // This helper runs within the constructor and may refer to `answer`; the closures it gives to
    // the button outlive the constructor and therefore copy the binding.
    const auto answerButton = [&answer](const Text& text, bool given) {
        return choiceButton(
            text, [answer, given] { return answer.value() == given; },
            [answer, given] { answer.report(given); });
    };
    Control* yes = answerButton(texts.yes, true);
    Control* no = answerButton(texts.no, false);
    // The order affects the positions alone: each button carries its own answer.
    setParts(question, {order == NoFirst ? buttonPair(no, yes) : buttonPair(yes, no)});
    described([answer, texts] { return answer.value() ? texts.yes : texts.no; });
}

// The names and the switches are listed in the same order, so that each name stands above its own
// switch.
PacChoixZone::PacChoixZone(const Zone& first, const Zone& second) {
    const Key title = "ZONE_CHOICE"_key;
    named(title);
    setParts(
        column({label(title), row({label(first.name), label(second.name)})})->withGap(0)->withMargins(7, 2),
        {buttonPair(zoneSwitch(first), zoneSwitch(second))});
}

Control* toggle(const Text& title, Binding<bool> binding, StateTexts texts) {
    return new PacBoolSelect(title, std::move(binding), std::move(texts));
}

// Passing a state and an action, not a binding, selects the constructor whose row follows the page
// and never flips by itself.
Control* detailRow(const Text& title, Value<bool> state, Action openPage, StateTexts texts) {
    return new PacBoolSelect(title, std::move(state), std::move(openPage), std::move(texts));
}

Control* yesNo(const Text& question, const Binding<bool>& answer, AnswerOrder order, AnswerTexts texts) {
    return new SelectOuiNon(question, answer, order, std::move(texts));
}

}  // namespace kelvio
