#pragma once

#include "services/com/icom_service.h"

namespace kelvio {

class Services;
struct PacValues;

// Reads the controller's configuration into the store, each request after the answer to the one before.
// It travels with the request under way, and stops silently when its owner is gone.
struct ConfigDownload {
    QObject* owner;
    ICOMService& transport;
    const PacValues& store;
    // For a first download: records left at zero would later be written over the heat pump's own.
    bool needsEveryRecord = false;
    std::function<void(int percent)> onProgress = [](int) {};
    std::function<void(bool succeeded)> onEnd;

    void start() const { request(0); }

private:
    void request(std::size_t step) const;
};

// What the embedded screen sends after each download: is there a newer program than this one?
Frame updateAsk(const Services& services);

}  // namespace kelvio
