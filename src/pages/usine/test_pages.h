#pragma once

#include <list>
#include <set>

#include "pages/kit/page.h"
#include "rules/component_tests.h"

namespace kelvio {

// Runs one output at a time. The regulation board is in its component-test mode while the page is open.
class TestComposantPage final : public Page {
public:
    explicit TestComposantPage(const Context& context);

private:
    void goBack() override { close(); }

    Control* testTiles();
    void start(const ComponentTest& test);
    void after(Millis delay, Action change);

    MultiZoneOutput chosen_;
    std::set<int> running_;  // by the tests' codes
    QString circulatorTurn_;
    std::list<Timer> timers_;  // a second press adds its own, and leaves those of the first
};

// Makes the whole heat pump run in one mode, or ends that test.
class TestPacPage final : public Page {
public:
    explicit TestPacPage(const Context& context);

private:
    int mode_;
    int powerStep_;  // tenths of the full power; 0 is automatic
    int code_;
    bool running_;
};

}  // namespace kelvio
