#pragma once

#include "services/config.h"
#include "services/preferences_service.h"

namespace kelvio {

class ICOMProvider;
struct PacValues;

// Receives the embedded screen's next version from the controller: an offer, numbered chunks that are
// acknowledged one by one, then the CRC of the whole. A good package goes to the native installer.
class UploadAPKService {
public:
    UploadAPKService(Platform& platform, const Config& config, const PacValues& store,
                     ICOMProvider& provider);

    // Takes a frame of the self-update. The desktop only prints it.
    void receive(const Frame& frame);

private:
    struct Transfer {
        std::int64_t announcedLength = 0;
        std::int64_t receivedLength = 0;
        std::optional<int> lastChunk;
        std::uint16_t runningCrc = 0xFFFF;

        bool expects(int chunk) const { return lastChunk ? chunk == *lastChunk + 1 : chunk <= 1; }
    };

    void createAPK(ByteView offer);
    void addLines(ByteView chunk);
    void startInstallAPK(ByteView end);

    void send(const Frame& frame);
    void sendACK();
    void restartExpiry();
    void endTransfer();

    Platform& platform_;
    const Config& config_;
    const PacValues& store_;
    ICOMProvider& provider_;
    PreferencesService preferences_;
    std::optional<Transfer> transfer_;  // from an accepted offer to its end
    Timer acknowledgement_, expiry_;
};

}  // namespace kelvio
