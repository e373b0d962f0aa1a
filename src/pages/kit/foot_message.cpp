/*
 * Shows a strip of text over the parent's lower edge and hides it when a timer ends. The label and
 * the accessible name read `text_` through lambdas, so a new message needs only an assignment and
 * a refresh.
 */
#include "pages/kit/foot_message.h"

namespace kelvio {

FootMessage::FootMessage(QWidget* parent, const Ui& ui)
    : shown_(this, Text([this] { return text_; })), end_(ui.clock) {
    setParent(parent);
    setUi(ui);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    named([this] { return text_; });
    hide();
}

void FootMessage::showFor(const Text& text, Millis duration) {
    text_ = text;
    refresh();
    show();
    end_.once(duration, [this] { hide(); });
}

// The position is worked out from the parent, which therefore must not be null.
void FootMessage::refreshed() {
    const int height = qRound(theme().topbarHeight * 1.2);
    setGeometry(0, parentWidget()->height() - height, parentWidget()->width(), height);
}

void FootMessage::paint(Canvas& canvas) {
    canvas.fillRect(canvas.box, colors::raised);
    canvas.text(inset(canvas.box, 4 * theme().spacing, 0), *shown_,
                {.align = Qt::AlignLeft | Qt::AlignVCenter, .maxLines = 2});
}

}  // namespace kelvio
