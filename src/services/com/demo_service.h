#pragma once

#include "services/com/icom_service.h"

namespace kelvio {

class Services;
struct PacValues;

// No heat pump: every command succeeds at once, and a few measurements follow a triangle wave.
class DemoService final : public ICOMService {
public:
    explicit DemoService(Services& services);

    void connect(const std::optional<ConnectParams>& params, Completer<bool> done = {}) override;
    void disconnect() override;
    void sendTrame(const Frame& frame, bool noWait = false, Completer<SendResult> done = {}) override;

private:
    void animate();
    void updateDemoData(PacValues& store);

    Services& services_;
    int counter_ = 0;  // from -11 to 11; a new connection goes on from where the wave stopped
    int step_ = 1;
    Timer timer_;
};

}  // namespace kelvio
