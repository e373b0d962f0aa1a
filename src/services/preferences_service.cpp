/*
 * Stores typed settings as text lines of key, value and type. A read parses the whole file, finds
 * the key and turns the text back into the type named on its line; a write parses the file too,
 * replaces or appends one entry and writes the full list back. Nothing is cached, so separate
 * service objects on the same file see each other's changes.
 */
#include "services/preferences_service.h"

#include <QLocale>
#include <cmath>
#include <variant>

namespace kelvio {
namespace {

using AnyValue = std::variant<QString, double, int, bool>;

// One line of the file, as texts: a line of a type that this version does not know is kept as it is.
struct PreferencesValues {
    QString key, value, type;

    // The cell order must match the one that entriesOf reads back.
    CsvCells toCSVContent() const { return {key.toStdString(), value.toStdString(), type.toStdString()}; }
    bool operator==(const PreferencesValues&) const = default;
};

QList<PreferencesValues> entriesOf(const QString& text) {
    QList<PreferencesValues> entries;
    // The first line is the header and is skipped. Lines with fewer than three cells, such as the
    // empty text after a final newline, are dropped, and so are not written back at the next
    // change.
    for (const QString& line : text.split('\n').mid(1)) {
        const QStringList cells = line.split(';');
        if (cells.size() >= 3) entries.append({cells[0], cells[1], cells[2]});
    }
    return entries;
}

// Both spellings of the boolean type are read, though entryFor writes only "boolean"; any text but
// "true" counts as false. An unknown type or an unreadable number gives none.
std::optional<AnyValue> valueOf(const PreferencesValues& entry) {
    if (entry.type == u"string") return entry.value;
    if (entry.type == u"boolean" || entry.type == u"bool") return entry.value == u"true";
    bool isNumber = false;
    if (entry.type == u"double") {
        const double number = entry.value.toDouble(&isNumber);
        if (isNumber && std::isfinite(number)) return number;
    } else if (entry.type == u"int") {
        const int number = entry.value.toInt(&isNumber);
        if (isNumber) return number;
    }
    return std::nullopt;
}

PreferencesValues entryFor(const QString& key, const QString& value) {
    return {key, value, "string"};
}

PreferencesValues entryFor(const QString& key, double value) {
    // The shortest form has just the digits needed to read the same double back, and 'f' keeps
    // exponents out. So 0.25 becomes "0.25", while 3 becomes "3" and then "3.0".
    const QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    return {key, text.contains('.') ? text : text + ".0", "double"};
}

PreferencesValues entryFor(const QString& key, int value) {
    return {key, QString::number(value), "int"};
}

PreferencesValues entryFor(const QString& key, bool value) {
    return {key, value ? "true" : "false", "boolean"};
}

std::optional<AnyValue> lookUp(const FileWriter& files, const QString& key) {
    std::optional<AnyValue> latest;
    for (const PreferencesValues& entry : entriesOf(files.readPreferences().value_or(QString()))) {
        if (entry.key != key) continue;
        // With duplicate keys the last readable entry wins; a damaged one after it does not hide
        // it.
        if (const auto value = valueOf(entry)) latest = value;
    }
    return latest;
}

bool store(const FileWriter& files, const PreferencesValues& changed) {
    // Rewriting a file that could not be read would lose its other entries.
    const auto text = files.readPreferences();
    if (!text) return false;

    const QList<PreferencesValues> before = entriesOf(*text);
    QList<PreferencesValues> entries = before;
    for (PreferencesValues& entry : entries) {
        // Every duplicate of the key takes the new value, so lookUp cannot find an old one further
        // down. When the key is absent, nothing matches and the entry is appended below.
        if (entry.key == changed.key) entry = changed;
    }
    if (!entries.contains(changed)) entries.append(changed);
    // A self-update sets the same flag at every chunk, which would wear the screen's flash memory.
    if (entries == before) return true;

    std::vector<CsvCells> lines;
    for (const PreferencesValues& entry : entries) lines.push_back(entry.toCSVContent());
    return files.writePreferences(lines);
}

}  // namespace

PreferencesService::PreferencesService(const Platform& platform) : files_(platform) {
    files_.removeUnfinishedPreferences();
}

template <class Value>
std::optional<Value> PreferencesService::getValue(PreferenceKey<Value> key) const {
    const auto value = lookUp(files_, key.name);
    // The stored type must match exactly: an "int" entry asked for as a double gives none rather
    // than a converted number.
    if (!value || !std::holds_alternative<Value>(*value)) return std::nullopt;
    return std::get<Value>(*value);
}

template <class Value>
bool PreferencesService::setValue(PreferenceKey<Value> key, const std::type_identity_t<Value>& value) {
    return store(files_, entryFor(key.name, value));
}

// The template bodies are in this source file, so other files can link only to the types
// instantiated here. A further type needs both lines, an entryFor overload and a place in AnyValue
// and valueOf.
template std::optional<QString> PreferencesService::getValue(PreferenceKey<QString>) const;
template std::optional<double> PreferencesService::getValue(PreferenceKey<double>) const;
template std::optional<int> PreferencesService::getValue(PreferenceKey<int>) const;
template std::optional<bool> PreferencesService::getValue(PreferenceKey<bool>) const;
template bool PreferencesService::setValue(PreferenceKey<QString>, const QString&);
template bool PreferencesService::setValue(PreferenceKey<double>, const double&);
template bool PreferencesService::setValue(PreferenceKey<int>, const int&);
template bool PreferencesService::setValue(PreferenceKey<bool>, const bool&);

}  // namespace kelvio
