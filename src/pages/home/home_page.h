#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// The dashboard: the zones, hot water and the pool around the logo, above the status band.
class MyHomePage final : public Page {
public:
    explicit MyHomePage(const Context& context);

private:
    Control* upperBand();
    Control* zoneTile(int place);
    Control* logoAndBanner();
    Control* onOffButton();

    void followZones();
    void followBanner();
    void remindOfAnodeCheck();
    void alignLanguage();
    void refreshIfInView();

    // The tile that shows the zones in turn
    std::vector<int> cycledZones_;
    int shownZone_ = 0;
    std::size_t cyclePosition_ = 0;
    Timer cycle_{clock()};

    bool centreVisible_ = true;
    Timer blink_{clock()};

    bool anodeCheckAcknowledged_ = false;
};

}  // namespace kelvio
