#pragma once

#include "platform/platform.h"

namespace kelvio {

// The first device of the kernel's backlight class. Without one, as on Windows, there is no brightness.
class SystemBacklight final : public Backlight {
public:
    explicit SystemBacklight(QString classFolder = "/sys/class/backlight")
        : classFolder_(std::move(classFolder)) {}

    std::optional<double> brightness() const override;
    void setBrightness(double brightness) override;

    // A desktop's own power settings decide when its display sleeps: the request is only noted.
    bool isKeptOn() const override { return keptOn_; }
    void keepOn() override { keptOn_ = true; }

private:
    QString attribute(const QString& name) const;
    std::optional<int> level(const QString& name) const;

    QString classFolder_;
    bool keptOn_ = false;
};

}  // namespace kelvio
