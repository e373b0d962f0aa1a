#pragma once

#include "pages/kit/page.h"
#include "widgets/bool_select.h"

namespace kelvio {

struct Question {
    Text title;
    std::optional<Text> explanation;
    Text question;
    AnswerOrder order = NoFirst;
};

// An explanation, one question and the validate button. Validating closes the page.
class YesNoPage : public Page {
public:
    YesNoPage(const Context& context, const Question& question, bool answer = false);

protected:
    // For a setting: gets whichever answer is validated.
    void onAnswer(Report<bool> report);
    // For a confirmation: runs only when "yes" is validated.
    void onYes(Action action);

    bool answer() const { return answer_; }

private:
    bool answer_;
};

}  // namespace kelvio
