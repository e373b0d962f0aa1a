#pragma once

#include "pages/kit/yes_no_page.h"

namespace kelvio {

// Whether a backup heater can take over the heating, or the hot water.
bool hasHeatingBackup(const PacValues& store);
bool hasHotWaterBackup(const PacValues& store);

// The emergency modes, in which a backup heater does the heat pump's work.
class SecoursPage final : public Page {
public:
    explicit SecoursPage(const Context& context);
};

class SecoursPACPage final : public YesNoPage {
public:
    explicit SecoursPACPage(const Context& context);
};

class SecoursECSPage final : public YesNoPage {
public:
    explicit SecoursECSPage(const Context& context);
};

}  // namespace kelvio
