#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window opens. Origins and sizes are in units of 96 DPI.
namespace kelvio {

inline constexpr char mainWindowTitle[] = "Kelvio";
inline constexpr QPoint mainWindowOrigin(10, 10);

// Here and below, fractions are dropped, where Qt's own operators would round.
constexpr QSize mainWindowSize(QSize screen) {
    return {static_cast<int>(screen.width() / 2.5), static_cast<int>(screen.height() / 2.5)};
}

constexpr QRect scaledToDpi(QPoint origin, QSize size, unsigned dpi) {
    const auto scaled = [scale = dpi / 96.0](int length) { return static_cast<int>(length * scale); };
    return {scaled(origin.x()), scaled(origin.y()), scaled(size.width()), scaled(size.height())};
}

}  // namespace kelvio
