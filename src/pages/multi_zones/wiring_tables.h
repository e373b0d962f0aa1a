#pragma once

#include "pages/kit/page.h"
#include "rules/wiring.h"
#include "widgets/selector.h"

// Which output drives each water group and each zone. It all goes out with the wizard.
namespace kelvio {

// The cells that both tables have.
class WiringPage : public Page {
protected:
    // The zone table titles its regulation-board warning in words that no language changes.
    WiringPage(const Context& context, const Text& title, Text warningTitle)
        : Page(context, title), warningTitle_(std::move(warningTitle)) {}

    Control* cardList(int entry, WiredOutput& output, bool offersRegulationBoard);
    Control* channelList(int entry, WiredOutput& output);
    // The name of a cell, for a screen reader.
    Text cellName(Key column, int entry) const;

private:
    // Once in a visit.
    void AlerteConfigurationHydraulique();

    const Text warningTitle_;
    bool alerteRegAffichee_ = false;
};

// Validating goes on to the zones.
class MultiZonesGroupePage final : public WiringPage {
public:
    explicit MultiZonesGroupePage(const Context& context);

private:
    struct Group {
        int entry;
        WiredOutput output;
        bool active;
    };

    Group storedGroup(int entry) const;
    Control* groupRow(Group& group);

    Group a_, b_;
};

// Validating returns to the wizard.
class MultiZonesSoloPage final : public WiringPage {
public:
    explicit MultiZonesSoloPage(const Context& context, const Text& titre = {});

private:
    int activeGroups() const;
    Items listeRattachement(int activeGroups) const;
    Control* zoneRow(int zone);
    void configurationZone(int zone);

    ZoneWiring wiring_;
};

}  // namespace kelvio
