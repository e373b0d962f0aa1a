#pragma once

#include "pages/kit/page.h"

// The hot-water pages all edit sParam_ECS_III. Each writes its own fields only, and sends the whole record.
namespace kelvio {

class ConfigChauffeEauPage final : public Page {
public:
    explicit ConfigChauffeEauPage(const Context& context);

private:
    void redirectCycleAntilegionellose();
    void redirectModeSimultane();

    int cycleMinutes_;
    int demandMode_;
    bool installed_;
    bool antiLegionella_, simultaneous_;  // only shown: their own pages write them
};

class ParametresAvancesECSPage final : public Page {
public:
    explicit ParametresAvancesECSPage(const Context& context);

private:
    void redirectECSolaire();
    void redirectInhibitionEJP();

    int valveSeconds_;
    int exchanger_;
    int backup_;
    bool solar_, peakDays_;
};

class CycleAntilegionellosePage final : public Page {
public:
    CycleAntilegionellosePage(const Context& context, Report<bool> report);

private:
    bool enabled_;
    int startMinutes_;
    int day_;
};

}  // namespace kelvio
