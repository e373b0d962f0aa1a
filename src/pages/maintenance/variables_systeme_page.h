#pragma once

#include "pages/kit/page.h"

namespace kelvio {

class ScrollArea;

// Every measured, commanded and configured value, as numbered lines in six tabs. It only reads.
class VariablesSystemePage final : public Page {
public:
    explicit VariablesSystemePage(const Context& context);

private:
    enum class Tab { Primary, Zones, Groups, Options, Refrigeration, Configuration };

    Text title() const;
    std::vector<Line> lines() const;
    bool offersUnits() const;
    Control* tabColumn();
    Control* unitColumn();

    template <class Choice>
    Control* choice(const Text& text, Choice& current, Choice value);

    Tab tab_ = Tab::Primary;
    int outdoorUnit_ = 0;
    ScrollArea* list_;
};

}  // namespace kelvio
