/*
 * Turns one expected byte string into a two-way test of a record's getVal and putVal. The helpers
 * for flags, bytes and words build records with a single member set and pass them to is, which
 * does the comparing. Form holds extra arguments, such as a model, that both calls receive, so
 * encoding and decoding use the same layout.
 */
#pragma once

#include <gtest/gtest.h>

#include <tuple>

#include "paccom/pac_values.h"
#include "support/hex.h"

namespace kelvio {

// Proves where members lie. A record with one member set must encode to the given bytes and zeros
// elsewhere, and those bytes must decode to that record.
template <class R, class... Form>
class WireCheck {
public:
    using Members = std::initializer_list<int R::*>;

    explicit WireCheck(std::size_t length, Form... form) : length_(length), form_(form...) {}

    void is(const R& record, int offset, const Bytes& bytes) const {
        SCOPED_TRACE(testing::Message() << R::csvPrefix << ", byte " << offset);
        // The offset plus the bytes must not exceed the length: the subtraction is unsigned and
        // would wrap to a huge size.
        const Bytes wire = joined({Bytes(offset), bytes, Bytes(length_ - offset - bytes.size())});
        EXPECT_EQ(std::apply([&](Form... form) { return record.getVal(form...); }, form_), wire);
        R decoded;
        std::apply([&](Form... form) { decoded.putVal(wire, form...); }, form_);
        EXPECT_TRUE(decoded == record);
    }

    void is(const R& record, int offset, const char* digits) const { is(record, offset, hex(digits)); }

    // Members that follow one another.
    void flags(int byte, int firstBit, Members members) const {
        // Counting bits through the whole record lets a row of flags run on into the next byte.
        // Byte 3, bit 5 is bit 29: 29 / 8 = 3 and 1 << 29 % 8 = 0x20.
        int bit = byte * 8 + firstBit;
        for (const auto member : members) {
            is(with(member, 1), bit / 8, Bytes{static_cast<std::uint8_t>(1 << bit % 8)});
            ++bit;
        }
    }
    // 254 and -2 are both 0xFE, as 0xFE0C and -500 share their two bytes. Only decoding tells a
    // signed member from an unsigned one.
    void unsignedBytes(int offset, Members members) const { row(offset, members, 254, {0xFE}); }
    void signedBytes(int offset, Members members) const { row(offset, members, -2, {0xFE}); }
    void unsignedWords(int offset, Members members) const { row(offset, members, 0xFE0C, {0x0C, 0xFE}); }
    void signedWords(int offset, Members members) const { row(offset, members, -500, {0x0C, 0xFE}); }

private:
    static R with(int R::*member, int value) {
        R record;
        record.*member = value;
        return record;
    }

    void row(int offset, Members members, int value, const Bytes& bytes) const {
        for (const auto member : members) {
            is(with(member, value), offset, bytes);
            offset += static_cast<int>(bytes.size());
        }
    }

    std::size_t length_;
    std::tuple<Form...> form_;
};

}  // namespace kelvio
