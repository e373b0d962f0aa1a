#pragma once

#include <QString>
#include <optional>

#include "paccom/record.h"
#include "platform/platform.h"

namespace kelvio {

// The first line of a recording also ends a line that a killed run left open. Only the first: while another
// program appends to the same log, the last line may be one that it is still writing.
enum class LogLine { Next, FirstOfRun };

// The names and the CSV form of the files in the maker directory. A write that fails prints why.
class FileWriter {
public:
    explicit FileWriter(const Platform& platform) : folders_(platform.folders), clock_(platform.clock) {}

    // Empty when the system names no home directory.
    QString getCorvaneDirectory() const;

    // The text of the preferences file: empty when there is no such file, none when it cannot be read.
    std::optional<QString> readPreferences() const;
    bool writePreferences(const std::vector<CsvCells>& entries) const;
    // What a process killed while it rewrote the preferences left beside them.
    void removeUnfinishedPreferences() const;

    // `serialNumber` is the heat pump's field as it came from the wire.
    bool createConfigFile(ByteView serialNumber, ByteView image) const;
    // What a process killed while it wrote an image left beside it, whatever the heat pump's serial number.
    void removeUnfinishedConfigFiles() const;
    // Adds one time-stamped line, after the header when the log is new.
    bool addLineToLog(ByteView serialNumber, const std::function<CsvCells()>& header, const CsvCells& cells,
                      LogLine line = LogLine::Next) const;

    // These delete files of fixed names in the download directory, never a recording.
    void newConfig() const;
    void newLog() const;

private:
    QString pathOf(const QString& fileName) const;

    const Folders& folders_;
    const Clock& clock_;
};

}  // namespace kelvio
