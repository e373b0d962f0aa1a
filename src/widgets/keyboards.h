#pragma once

#include "widgets/layout.h"

namespace kelvio {

// For the embedded screen, which has no keys. They hold no text, and their sizes do not follow the theme.

class NumericKeyboard final : public Box {
public:
    enum class LeftKey { Backspace, Return };

    NumericKeyboard(const Report<QString>& onKeyTap, Action onLeftKey, Action onRightKey,
                    LeftKey leftKey = LeftKey::Backspace);
};

class AzertyKeyboard final : public Box {
public:
    AzertyKeyboard(const Report<QString>& onKeyTap, Action onBackspace, Action onValidate);

private:
    bool capitals_ = true;
};

}  // namespace kelvio
