#pragma once

#include <QByteArray>
#include <QStringList>

#include "paccom/frame.h"

// Between the protocol's bytes and Qt's.
namespace kelvio {

inline QByteArray toByteArray(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)};
}

// Valid as long as `bytes` is.
inline ByteView viewOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<std::size_t>(bytes.size())};
}

// As the console shows bytes: "[2, 1, 255]".
inline QString listOf(ByteView bytes) {
    QStringList numbers;
    for (const std::uint8_t byte : bytes) numbers << QString::number(byte);
    return '[' + numbers.join(", ") + ']';
}

}  // namespace kelvio
