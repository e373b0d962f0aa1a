/*
 * Builds the program's shared objects and routes received frames between them. An answer is first
 * checked against later writes, then parsed into the store, and its outcome decides whether a
 * write is confirmed or the self-update takes over.
 */
#include "services/services.h"

#include "paccom/frame_parser.h"
#include "platform/build_settings.h"
#include "platform/console.h"

namespace kelvio {
namespace {

constexpr quint16 relayPort = 9664;

}  // namespace

// The parameter hides the member and has been moved from, so selfUpdate_ must be given
// this->config. The provider receives this object before selfUpdate_ exists.
Services::Services(Platform& platform, Config config)
    : platform(platform),
      config(std::move(config)),
      relay{buildSettings::relayHost, relayPort},
      preferences(platform),
      writes(store),
      debouncedActions(platform.clock),
      sampler(platform.clock, store),
      recorder(platform, store),
      provider(*this),
      selfUpdate_(platform, this->config, store, provider) {}

bool Services::dispatch(const Frame& frame, std::optional<OutstandingWrites::Request> answering) {
    const auto kept = answering ? writes.keptFrom(answering->ticket) : std::vector<const void*>{};
    const Dispatch outcome = FrameParser::parseFrame(frame, store, kept);
    // The list made before parsing is used again, so a record that the answer left alone is not
    // counted as confirmed.
    if (answering && answering->writes && outcome == Dispatch::Applied) writes.confirm(frame, kept);
    if (outcome == Dispatch::SelfUpdate) selfUpdate_.receive(frame);
    if (outcome == Dispatch::Refused) printLine("ERROR 931");
    return outcome != Dispatch::Refused;
}

void Services::pauseHeatPump() {
    debouncedActions.dropAll();
    sampler.destroyInstance();
}

void Services::forgetHeatPump() {
    pauseHeatPump();
    recorder.endRecording();
    // The store is assigned in place: references to it and the record addresses used by writes
    // stay valid. The generation count shows that its content was replaced.
    store = PacValues();
    ++storeGeneration_;
}

}  // namespace kelvio
