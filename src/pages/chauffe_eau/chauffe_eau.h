#pragma once

#include "pages/zones/control_page.h"

namespace kelvio {

// Domestic hot water. The highlights are read when the page opens, and then follow only what is done from
// here.
class ChauffeEau final : public ControlPage {
public:
    explicit ChauffeEau(const Context& context);

private:
    std::vector<MenuTile> tiles();
    Control* sliders();

    void getTemps();
    Report<bool> highlighting(bool& highlight);
    void chooseMode(int mode);
    void toggleTopUp();
    void changeSetPoint(int& field, int value);

    bool isProg_, isDerogation_, isLegionnel_, isAppoint_;
    int consigne_ = 0, relance_ = 0;  // as shown, in tenths of a degree
};

}  // namespace kelvio
