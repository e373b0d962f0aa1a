#pragma once

#include <array>
#include <string>
#include <vector>

#include "paccom/bytes.h"

namespace kelvio {

// Where a number lies in its record: `width` bits from bit `bit` of byte `byte`, lowest bit first.
// For an array, the place of its first element; the others follow without a gap.
struct Bits {
    int byte{}, bit{}, width{};
    bool isSigned{};
    std::uint32_t readMask = 0xFFFFFFFF;
};

// clang-format off
constexpr Bits Flag(int byte, int bit) { return {byte, bit, 1}; }
constexpr Bits U8(int byte) { return {byte, 0, 8}; }
constexpr Bits I8(int byte) { return {byte, 0, 8, true}; }
constexpr Bits U16(int byte) { return {byte, 0, 16}; }
constexpr Bits I16(int byte) { return {byte, 0, 16, true}; }
constexpr Bits U32(int byte) { return {byte, 0, 32}; }
// clang-format on

// For a member that no frame carries.
inline constexpr Bits offWire{};

// Where a sub-record, or the first of an array of them, begins.
struct At {
    int byte{};
};

// A member with its name in the log, and a member that has no column there.
#define NAMED(member) #member, self.member
#define UNLOGGED(member) nullptr, self.member

using CsvCells = std::vector<std::string>;

// Base of every fixed-length record. `Self::layout(self, field, form...)` describes each member once:
//   field(NAMED(member), place)   a number, an array or a sub-record
//   field.label(text)             a cell of the log that heads what follows
//   if (field.when(condition))    members that are on the wire only in one form of the record
// Decoding, encoding, comparison and the log all follow from it. Bits that no member names are kept from
// a decoding to the next encoding, since commands send whole records back to the heat pump.
// `Form` is what a record with several layouts must be told. The functions are compiled in records.cpp.
template <class Self, std::size_t Length, class... Form>
class Record {
public:
    static constexpr std::size_t length = Length;

    // Decodes the first `length` bytes. With fewer, returns false and changes nothing.
    bool putVal(ByteView bytes, Form... form);
    // A value too wide for its field is cut to its low bits.
    Bytes getVal(Form... form) const;

    // Arrays of numbers have no columns.
    CsvCells toCSVHeader() const;
    CsvCells toCSVContent() const;

    friend bool operator==(const Self& a, const Self& b) { return a.equals(b); }

    // For a copy of `base` that someone has changed: each member that still holds its value in `base` takes
    // its value in `image`, and the changed ones stay. Bits that no member names follow byte by byte.
    void follow(const Self& base, const Self& image);

    // A record, or a form of it, whose last bytes are always sent as 0 hides this with the count of those
    // before them.
    static constexpr std::size_t usedLength(Form...) { return Length; }

private:
    friend class FieldLister;
    friend struct FieldFollower;

    bool equals(const Self& other) const;

    std::array<std::uint8_t, Length> unnamedBits_{};
};

}  // namespace kelvio
