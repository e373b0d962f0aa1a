/*
 * Keeps the preferences, the configuration images and the logs as files in `.corvane` under the
 * home folder, and removes two CSV files from the downloads folder. Preferences and images go out
 * whole through `replaceFile`, and the two `removeUnfinished` methods clear what interrupted
 * replacements left; log lines are appended instead. Names that hold a serial number get it
 * through `serialText`, so one serial number always leads to the same file.
 */
#include "services/file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/byte_array.h"
#include "platform/console.h"
#include "platform/files.h"

namespace kelvio {
namespace {

constexpr char preferencesName[] = "preferences.csv";
constexpr char configStem[] = "config_corvane_pac";
constexpr char configExtension[] = ".bin";
constexpr char logStem[] = "log_corvane_pac";

// An unknown directory gives an empty path, not one at the root such as "/preferences.csv".
QString inside(const QString& directory, const QString& fileName) {
    return directory.isEmpty() ? QString() : directory + '/' + fileName;
}

// Every cell is closed by a semicolon, the last one too: the cells "key", "value" and "type" give
// "key;value;type;".
QByteArray csvLine(const CsvCells& cells) {
    std::string line;
    for (const std::string& cell : cells) line.append(cell).push_back(';');
    return QByteArray::fromStdString(line + '\n');
}

// The serial number comes from the peer and must stay a part of one file name on every system.
QString serialText(ByteView serialNumber) {
    QString text;
    for (const std::uint8_t byte : serialNumber) {
        // Zero bytes become spaces so that `trimmed` drops them as padding: "A/1" followed by two
        // zero bytes ends up as "A_1".
        const QChar character = byte == 0 ? QChar(' ') : QChar(byte);
        const bool unsafe =
            character.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(character);
        text += unsafe ? QChar('_') : character;
    }
    return text.trimmed();
}

// "2024-03-05T14:07:09.123", with three more digits when the microseconds are not zero: "….123456".
QByteArray timeStamp(const LocalTime& time) {
    QByteArray stamp = time.dateTime.toString(u"yyyy-MM-ddTHH:mm:ss.zzz").toUtf8();
    if (time.microsecond != 0) stamp += QByteArray::number(time.microsecond).rightJustified(3, '0');
    return stamp;
}

bool endsMidLine(const QString& path) {
    QFile file(path);
    // A file that is empty or cannot be opened counts as ending cleanly.
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || !file.seek(file.size() - 1)) return false;
    return file.read(1) != "\n";
}

std::optional<QString> readUtf8(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(file.readAll());
    // Text with invalid UTF-8 counts as unreadable instead of coming back with replacement
    // characters in it.
    if (decode.hasError() || file.error() != QFile::NoError) return std::nullopt;
    return text;
}

}  // namespace

QString FileWriter::getCorvaneDirectory() const {
    return folders_.home.isEmpty() ? QString() : folders_.home + QDir::separator() + ".corvane";
}

// A missing file gives an empty text and an unreadable one gives `nullopt`, so the caller can tell
// the two apart. Both print the message.
std::optional<QString> FileWriter::readPreferences() const {
    const QString path = pathOf(preferencesName);
    const bool exists = QFileInfo::exists(path);
    const auto text = exists ? readUtf8(path) : std::nullopt;
    if (!text) printLine("Couldn't read file");
    return exists ? text : QString();
}

bool FileWriter::writePreferences(const std::vector<CsvCells>& entries) const {
    QByteArray content = csvLine({"key", "value", "type"});
    for (const CsvCells& entry : entries) content += csvLine(entry);
    return replaceFile(pathOf(preferencesName), content + '\n');
}

void FileWriter::removeUnfinishedPreferences() const {
    removeUnfinishedReplacements(getCorvaneDirectory(), QRegularExpression::escape(preferencesName));
}

bool FileWriter::createConfigFile(ByteView serialNumber, ByteView image) const {
    return replaceFile(pathOf(configStem + serialText(serialNumber) + configExtension), toByteArray(image));
}

void FileWriter::removeUnfinishedConfigFiles() const {
    // Escaping makes the dot of ".bin" match only a dot, while the bare ".*" between the two
    // stands for any serial number.
    const auto literal = [](const char* text) { return QRegularExpression::escape(text); };
    removeUnfinishedReplacements(getCorvaneDirectory(),
                                 literal(configStem) + ".*" + literal(configExtension));
}

bool FileWriter::addLineToLog(ByteView serialNumber, const std::function<CsvCells()>& header,
                              const CsvCells& cells, LogLine line) const {
    const QString path = pathOf(logStem + serialText(serialNumber) + ".csv");
    // By size, because a first write on a full disk leaves an empty file.
    const bool isNew = QFileInfo(path).size() == 0;
    // A run that was cut off may have left half a line, which the newline keeps apart from the new
    // one. Only the first line of a run pays for this look into the file.
    const bool afterCutLine = !isNew && line == LogLine::FirstOfRun && endsMidLine(path);
    // `header` is called only for a new file, and its line goes out in the same append as the
    // first entry.
    const QByteArray before = isNew ? "date;" + csvLine(header()) : QByteArray(afterCutLine ? "\n" : "");
    return appendToFile(path, before + timeStamp(clock_.localTime()) + ';' + csvLine(cells));
}

void FileWriter::newConfig() const {
    removeFile(inside(folders_.downloads, QString(configStem) + ".csv"));
}

void FileWriter::newLog() const {
    removeFile(inside(folders_.downloads, QString(logStem) + ".csv"));
}

QString FileWriter::pathOf(const QString& fileName) const {
    return inside(getCorvaneDirectory(), fileName);
}

}  // namespace kelvio
