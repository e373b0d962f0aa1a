#pragma once

#include "pages/kit/yes_no_page.h"

// The factory's means of watching a heat pump: its Ethernet port, and recordings on this computer.
namespace kelvio {

class ConnexionEthernetUsinePage final : public Page {
public:
    explicit ConnexionEthernetUsinePage(const Context& context);

private:
    int minutes_ = 10;
    bool confirmed_ = false;
};

// Starts or stops the log. The recording outlives the page.
class RecordLogfilePage final : public Page {
public:
    explicit RecordLogfilePage(const Context& context);

private:
    int period_;  // seconds
    bool recording_;
};

class RecordConfigPage final : public YesNoPage {
public:
    explicit RecordConfigPage(const Context& context);
};

}  // namespace kelvio
