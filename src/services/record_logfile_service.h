#pragma once

#include <optional>

#include "services/file_writer.h"

namespace kelvio {

struct PacValues;

// Records a heat pump for the factory: a log of its status and modes, and an image of its configuration.
class RecordLogfileService {
public:
    // Clears what an image write cut short by a killed process left in the maker directory.
    RecordLogfileService(const Platform& platform, PacValues& store);

    // Writes the image and a first line, then one line every `recordTime` seconds. The caller has set
    // `recordingData`; a first line that cannot be written ends the recording, and afterwards the flag says
    // whether the last line could be written.
    void startRecording();
    void endRecording();

    // Writes the image alone.
    void recordConfig();

private:
    bool launchLog(LogLine line = LogLine::Next);

    FileWriter files_;
    PacValues& store_;
    Timer logTimer_;
    // Whose log the last line went to: the first line into another one may follow a line that a killed run
    // left open there.
    std::optional<Bytes> loggedSerialNumber_;
};

}  // namespace kelvio
