#pragma once

#include "pages/kit/dialog.h"

namespace kelvio {

// As typed, and unchecked: what makes no address fails the connection.
struct DirectAddress {
    QString host = "192.168.";
    QString port = "9641";
};

// Asks where the heat pump is on the local network.
class DirectLinkDialog final : public Dialog {
public:
    // `address` is edited in place, and must outlive the dialog.
    DirectLinkDialog(const Context& context, DirectAddress& address, Action proceed);

private:
    void goBack() override { close(); }
};

}  // namespace kelvio
