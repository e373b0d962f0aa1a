#pragma once

#include <QString>
#include <ostream>

#include "paccom/frame.h"

// How GoogleTest shows texts and frames in a failure.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace kelvio {

inline void PrintTo(const Frame& frame, std::ostream* out) {
    const QByteArray payload(reinterpret_cast<const char*>(frame.data.data()), std::ssize(frame.data));
    *out << frame.com << '/' << frame.scom << " to " << static_cast<int>(frame.destination) << " ["
         << payload.toHex(' ').toStdString() << ']';
}

}  // namespace kelvio
