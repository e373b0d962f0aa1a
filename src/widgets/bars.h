#pragma once

#include "widgets/layout.h"

namespace kelvio {

struct TopbarStatus {
    QString time, date;
    int alarm = 0;  // the fault word; 0 for none
    bool remoteAccess = false;
    bool loading = false;
};

// The heat pump's clock, the first active fault, and the page indicator of the two main pages.
class PacTopbar final : public Board {
public:
    // `pageNumber` is 1 or 2, or 0 for no indicator.
    PacTopbar(Value<TopbarStatus> status, Action openAlarms, int pageNumber, Action switchPage);

private:
    TopbarStatus status_;
};

// The title between the home and the back button; an absent action leaves its button out.
class PacTitlebar final : public Box {
public:
    PacTitlebar(const Text& title, Action home, Action back);
};

}  // namespace kelvio
