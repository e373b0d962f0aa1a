#pragma once

#include "pages/zones/control_page.h"

namespace kelvio {

// The mode and the set-points of one zone or, with `ballonTampon`, of the buffer tank's external regulation.
class ZonePage final : public ControlPage {
public:
    ZonePage(const Context& context, int indexZone, bool ballonTampon = false);

private:
    enum Level { Reduit, Normal, Confort };

    // Which tiles are there besides the stop and the backup heating.
    struct Offer {
        bool heating, cooling, frostProtection, programme, derogation;
    };

    std::vector<MenuTile> tiles();
    Control* sliderGroups();
    Offer offer() const;

    // The fields of whichever record the page edits.
    int& mode() const;
    int& exception() const;
    int& setPoint(Level level) const;
    BuildFrame command() const;

    bool heats() const;
    bool cools() const;
    bool hasProbe() const;
    bool shiftsWaterLaw() const;
    bool isInDuctedGroup() const;
    Programme programme(bool cooling) const;

    void getProgs();
    void chooseMode(int newMode);
    void stop();
    void openProgramme();
    void openOverride();
    void toggleBackup();

    int indexZone_;
    bool ballonTampon_;
};

}  // namespace kelvio
