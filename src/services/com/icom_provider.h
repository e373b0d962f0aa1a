#pragma once

#include "services/com/icom_service.h"

namespace kelvio {

class Services;

// Makes each transport when it is first needed, and keeps it.
class ICOMProvider {
public:
    explicit ICOMProvider(Services& services) : services_(services) {}

    // The transport that the store's mode flags select; null on the desktop while none is set.
    ICOMService* service();

private:
    Services& services_;
    std::unique_ptr<ICOMService> usb_, demo_, tcp_, distant_;
};

}  // namespace kelvio
