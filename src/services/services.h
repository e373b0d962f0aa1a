#pragma once

#include "paccom/pac_values.h"
#include "platform/platform.h"
#include "services/com/icom_provider.h"
#include "services/config.h"
#include "services/data_tps_reel_service.h"
#include "services/debouncer.h"
#include "services/outstanding_writes.h"
#include "services/preferences_service.h"
#include "services/record_logfile_service.h"
#include "services/upload_apk_service.h"

namespace kelvio {

struct RelayAddress {
    QString host;
    quint16 port;
};

// All that the program has once. It outlives a restart of the root, and is handed down by reference.
class Services {
public:
    Services(Platform& platform, Config config);
    Q_DISABLE_COPY_MOVE(Services)

    Platform& platform;
    const Config config;
    RelayAddress relay;
    PacValues store;
    PreferencesService preferences;
    OutstandingWrites writes;
    DebouncedActions debouncedActions;
    DataTpsReelService sampler;
    RecordLogfileService recorder;
    ICOMProvider provider;

    // Takes a received frame where it belongs: an answer to the request with `answering`, or a frame sent
    // unasked. False when its payload was refused for its length.
    bool dispatch(const Frame& frame, std::optional<OutstandingWrites::Request> answering = std::nullopt);

    // For a link that has gone by itself: nothing more is sent into it and the history pauses, but the
    // store stays, so that the next connection goes on from it.
    void pauseHeatPump();
    // For a link that was ended or refused: stops what lived on its store, and replaces the store with a
    // fresh one.
    void forgetHeatPump();
    int storeGeneration() const { return storeGeneration_; }

private:
    UploadAPKService selfUpdate_;
    int storeGeneration_ = 0;
};

}  // namespace kelvio
