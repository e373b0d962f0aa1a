/*
 * Writes two kinds of file from the live store: a binary image of the configuration, and a log
 * that grows by one line per timer tick. Starting a recording writes the image, then a first log
 * line, and starts the timer only if that line succeeded. The recording flag and interval live in
 * the shared store, so the outcome of each tick shows there.
 */
#include "services/record_logfile_service.h"

#include <algorithm>
#include <iterator>

#include "paccom/pac_values.h"

namespace kelvio {
namespace {

constexpr int defaultRecordTime = 3;  // seconds

// A column of the log that only heads those of one zone.
struct ZoneLabel {
    int number;

    CsvCells toCSVHeader() const { return {"zone " + std::to_string(number)}; }
    // One blank cell stands under the one header cell, which keeps the later columns in line.
    CsvCells toCSVContent() const { return {" "}; }
};

// The header and the lines come from this one list, so their columns cannot drift apart.
CsvCells logCells(const PacValues& store, auto cellsOf) {
    CsvCells cells;
    const auto add = [&](const auto&... items) {
        (std::ranges::move(cellsOf(items), std::back_inserter(cells)), ...);
    };
    add(store.cyclRegT1, store.cyclRegT2, store.cyclFrigo);
    add(store.sMode_ECS_III, store.sMode_Piscine_III, store.sMode_PAC_III, store.sMode_RegulExt_III);
    // Zones are counted from 0 in the store and from 1 in the heading: index 0 gives "zone 1",
    // followed by the columns of that zone's mode.
    for (int zone = 0; zone < zoneCount; ++zone) add(ZoneLabel{zone + 1}, store.sMode_Zx_III[zone]);
    return cells;
}

// Format "V1.1", 5288 bytes. Its order is its own: no command carries the records this way.
Bytes configurationImage(const PacValues& store) {
    // Everything is appended in sequence with no index of positions, so adding, removing or
    // resizing one part shifts all that follows it.
    Bytes image{'V', '1', '.', '1'};
    const auto addRecords = [&](const auto&... records) { (append(image, records.getVal()), ...); };
    const auto addWeek = [&](const WeekProgramme& week) {
        for (const DayProgramme& day : week) append(image, day);
    };
    const auto addZeros = [&](std::size_t count) { image.resize(image.size() + count); };

    addRecords(store.sModele_PAC_III, store.sOption_PAC_III, store.sInstall_PAC_III);
    // This record's bytes depend on the model, so getVal is given the model byte from the record
    // written first above.
    append(image, store.sConfig_PAC_III.getVal(store.sModele_PAC_III.u8ModelePAC));

    addRecords(store.sMode_PAC_III);
    for (const S_MODE_ZX& zone : store.sMode_Zx_III) addRecords(zone);
    addRecords(store.sMode_ECS_III, store.sMode_Piscine_III, store.sMode_RegulExt_III);

    addRecords(store.sParam_PAC_III);
    for (int entry = 0; entry < zoneAndGroupCount; ++entry) {
        // The array holds the zones first and the groups after them; the flag is false below
        // zoneCount and true from there on.
        append(image, store.sParam_Zx_III[entry].getVal(entry >= zoneCount));
    }
    addRecords(store.sParam_ECS_III, store.sParam_Piscine_III, store.sParamRegulExt_III,
               store.sParam_Frigo_III, store.sParam_Utilisateur_III, store.sParam_Contact_III);

    std::ranges::for_each(store.au8ProgChaudZX_III, addWeek);
    std::ranges::for_each(store.au8ProgFroidZX_III, addWeek);
    for (const WeekProgramme& week :
         {store.au8ProgRegulExtChaud_III, store.au8ProgRegulExtFroid_III, store.au8Prog_ECS_III,
          store.au8Prog_Piscine_III, store.au8Prog_ReducPW_III, store.au8Prog_ModeSilence_III}) {
        addWeek(week);
    }

    addRecords(store.sHistoErreur_III, store.cyclRegT1.sStatutTpsFonct);
    // These zeros take up room in the image, as do the four further down; without them the parts
    // after them would move forward.
    addZeros(12);
    addRecords(store.sParamSoft, store.sParamPort, store.sParamWifi, store.sParamModbus);
    addZeros(4);
    return image;
}

}  // namespace

RecordLogfileService::RecordLogfileService(const Platform& platform, PacValues& store)
    : files_(platform), store_(store), logTimer_(platform.clock) {
    files_.removeUnfinishedConfigFiles();
}

// The caller sets recordTime beforehand. It is read once, when the timer starts, so a change
// during a recording does not alter the running interval.
void RecordLogfileService::startRecording() {
    recordConfig();
    files_.newLog();
    if (!launchLog(LogLine::FirstOfRun)) return endRecording();
    // The disk may have room again at the next tick; until then the recording shows as stopped.
    logTimer_.every(std::chrono::seconds(store_.recordTime), [this] { store_.recordingData = launchLog(); });
}

void RecordLogfileService::endRecording() {
    logTimer_.cancel();
    store_.recordingData = false;
    // The interval goes back to 3 seconds, so a longer one chosen for this recording does not
    // carry over to the next.
    store_.recordTime = defaultRecordTime;
}

void RecordLogfileService::recordConfig() {
    files_.newConfig();
    files_.createConfigFile(store_.sInstall_PAC_III.auc8Serial_Number_PAC, configurationImage(store_));
}

bool RecordLogfileService::launchLog(LogLine line) {
    const auto& serialNumber = store_.sInstall_PAC_III.auc8Serial_Number_PAC;
    const Bytes serialBytes(serialNumber.begin(), serialNumber.end());
    // The serial number can change while the timer runs, for instance when the store is filled
    // after the start, and the line then goes to another log. The remembered number is empty
    // before the first call, which therefore counts as a change too.
    if (serialBytes != loggedSerialNumber_) line = LogLine::FirstOfRun;
    loggedSerialNumber_ = serialBytes;
    return files_.addLineToLog(
        serialNumber,
        [this] { return logCells(store_, [](const auto& item) { return item.toCSVHeader(); }); },
        logCells(store_, [](const auto& item) { return item.toCSVContent(); }), line);
}

}  // namespace kelvio
