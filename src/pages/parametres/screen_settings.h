#pragma once

#include "pages/kit/page.h"

// The settings of the embedded screen's panel. Each step is saved and applied at once; nothing is sent.
namespace kelvio {

class LuminositePage final : public Page {
public:
    explicit LuminositePage(const Context& context);

private:
    int getLuminosite() const;
    void setLuminosite(int percent);

    int percent_;
};

// The margins that keep the pages clear of the screen's bezel.
class RedimensionPage final : public Page {
public:
    explicit RedimensionPage(const Context& context);

private:
    Control* marginRow(int side);
    const QWidget& programWindow() const;
    int extentAcross(int side) const;
    void getPaddingValues();
    void removePadding();
    void savePadding();

    std::array<double, 4> margins_{};  // top, bottom, left, right
};

}  // namespace kelvio
