#include "pages/kit/yes_no_page.h"

#include "widgets/label.h"

namespace kelvio {

YesNoPage::YesNoPage(const Context& context, const Question& question, bool answer)
    : Page(context, question.title), answer_(answer) {
    Control* selector = halfWidth(yesNo(question.question, answer_, question.order));
    Control* above = question.explanation ? label(*question.explanation, {.maxLines = 3}) : space();
    setContent(column({above, selector, gap(spacings(4))})->withMargins(spacings(6), 0));
}

void YesNoPage::onAnswer(Report<bool> report) {
    onValidate([this, report = std::move(report)] {
        report(answer_);
        close();
    });
}

void YesNoPage::onYes(Action action) {
    onAnswer([action = std::move(action)](bool yes) {
        if (yes) action();
    });
}

}  // namespace kelvio
