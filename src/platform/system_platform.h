/*
 * Hands out the real machine's services, keeping their concrete types behind a pointer so that
 * includers don't depend on them.
 */
#pragma once

#include <memory>

#include "platform/platform.h"

namespace kelvio {

// The real machine.
class SystemPlatform {
public:
    using TitleSetter = std::function<void(const QString&)>;

    explicit SystemPlatform(TitleSetter setWindowTitle);
    ~SystemPlatform();

    Platform& platform();

private:
    struct Forms;
    std::unique_ptr<Forms> forms_;
};

}  // namespace kelvio
