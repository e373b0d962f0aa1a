/*
 * Reads and sets the display's brightness through the text files of a backlight device. The device
 * is looked up again at each access, and its own maximum converts between raw levels and the range
 * 0 to 1.
 */
#include "platform/system_backlight.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "platform/console.h"

namespace kelvio {

std::optional<double> SystemBacklight::brightness() const {
    const auto current = level("brightness");
    const int maximum = level("max_brightness").value_or(0);
    // An unreadable maximum counts as 0, so this check also guards the division.
    if (!current || maximum <= 0) return std::nullopt;
    return static_cast<double>(*current) / maximum;
}

void SystemBacklight::setBrightness(double brightness) {
    const auto maximum = level("max_brightness");
    if (!maximum) return;
    QFile file(attribute("brightness"));
    // With a maximum of 255, 0.5 gives 127.5 and is written as "128"; 1.7 is clamped to 1 and
    // gives "255".
    const QByteArray text = QByteArray::number(qRound(std::clamp(brightness, 0.0, 1.0) * *maximum));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(text) != text.size()) {
        printLine("Couldn't set the brightness: " + file.errorString());
    }
}

QString SystemBacklight::attribute(const QString& name) const {
    const QFileInfoList devices = QDir(classFolder_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The empty path names no file, so level() finds nothing there.
    return devices.isEmpty() ? QString() : devices.first().filePath() + '/' + name;
}

std::optional<int> SystemBacklight::level(const QString& name) const {
    QFile file(attribute(name));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    bool isNumber = false;
    const int level = file.readAll().trimmed().toInt(&isNumber);
    return isNumber ? std::optional(level) : std::nullopt;
}

}  // namespace kelvio
