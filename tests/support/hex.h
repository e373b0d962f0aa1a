/*
 * Builds byte strings for tests, from hex digits or from smaller pieces laid end to end.
 */
#pragma once

#include <QByteArray>
#include <initializer_list>

#include "paccom/frame.h"

namespace kelvio {

// hex("55 00 0A") gives those three bytes.
inline Bytes hex(const char* digits) {
    // `fromHex` skips what is not a hex digit, so spaces are optional.
    const QByteArray bytes = QByteArray::fromHex(digits);
    return {bytes.begin(), bytes.end()};
}

inline Bytes joined(std::initializer_list<Bytes> pieces) {
    Bytes all;
    for (const Bytes& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

}  // namespace kelvio
