/*
 * Runs a record's one layout function through different visitors, so that decoding, encoding, the
 * log, comparison and merging agree on the members. The decoder and encoder follow the form they
 * are given. The lister and the follower visit the members of every form, because the follower
 * finds its values by their position in the lister's list. Sub-records are handled by recursion,
 * and each keeps its own unnamed bits. A change to the order of one of these two walks must be
 * made in the other as well.
 */
#pragma once

// The readers of a record's layout. Only records.cpp needs this header.

#include <algorithm>
#include <span>
#include <type_traits>

#include "paccom/record.h"

namespace kelvio {

std::int64_t readBits(ByteView bytes, Bits place);
void writeBits(std::span<std::uint8_t> bytes, Bits place, std::int64_t value);

// What decoding and encoding share: they follow one form, skip labels and take arrays element by element.
template <class Self>
struct WireVisitor {
    // A view of the caller's buffer: what a visitor writes here lands directly in the record's
    // unnamed bits or in the bytes being encoded.
    std::span<std::uint8_t> bytes;

    static bool when(bool condition) { return condition; }
    static void label(auto...) {}

    template <class Member>
    void operator()(const char*, Member& member, Bits place) {
        if constexpr (std::is_arithmetic_v<Member>) {
            static_cast<Self&>(*this).number(member, place);
        } else {
            for (auto& element : member) {
                static_cast<Self&>(*this).number(element, place);
                // Steps in whole bytes, so elements must be a multiple of 8 bits wide: 16 bits
                // move the place by 2.
                place.byte += place.width / 8;
            }
        }
    }

    template <class Member>
    void operator()(const char* name, Member& member, At place, auto... form) {
        // A member with a `length` is one record. Anything else is taken as an array of records
        // lying end to end, and each element comes back through this operator with its own place.
        if constexpr (requires { Member::length; }) {
            static_cast<Self&>(*this).record(member, bytes.subspan(place.byte, Member::length), form...);
        } else {
            for (auto& element : member) {
                (*this)(name, element, place);
                place.byte += element.length;
            }
        }
    }
};

// Moves each member out of the bytes, which are left with the bits that no member names.
struct FieldDecoder : WireVisitor<FieldDecoder> {
    template <class Number>
    void number(Number& value, Bits place) {
        value = static_cast<Number>(readBits(bytes, place));
        // Clearing what was read leaves only unnamed bits behind: 0x85 with a flag on bit 0 gives
        // 1 and leaves 0x84. Bits named twice in one form would therefore read 0 the second time.
        writeBits(bytes, place, 0);
    }

    static void record(auto& member, std::span<std::uint8_t> place, auto... form) {
        // The result can be ignored, as the span holds exactly the member's length. The sub-record
        // copies its unnamed bits here, so the outer record must then clear the whole span, or
        // those bits would be kept twice.
        member.putVal(place, form...);
        std::fill(place.begin(), place.end(), 0);
    }
};

struct FieldEncoder : WireVisitor<FieldEncoder> {
    void number(std::int64_t value, Bits place) { writeBits(bytes, place, value); }

    static void record(const auto& member, std::span<std::uint8_t> place, auto... form) {
        // Covers the whole span, including the unnamed bits that the sub-record kept for itself.
        const Bytes encoded = member.getVal(form...);
        std::copy(encoded.begin(), encoded.end(), place.begin());
    }
};

// Lists the members of every form, so that a log keeps its columns whatever the model.
class FieldLister {
public:
    CsvCells header, content;
    std::vector<std::int64_t> values;  // everything the record holds, logged or not

    template <class Self, std::size_t Length, class... Form>
    static FieldLister of(const Record<Self, Length, Form...>& record) {
        FieldLister lister;
        lister.list(record);
        return lister;
    }

    // Without the cells of the log.
    template <class Self, std::size_t Length, class... Form>
    static std::vector<std::int64_t> valuesOf(const Record<Self, Length, Form...>& record) {
        FieldLister lister;
        // Must be set before the walk, which otherwise builds the text cells too.
        lister.valuesOnly_ = true;
        lister.list(record);
        return lister.values;
    }

    static bool when(bool) { return true; }
    void label(const char* text);
    void label(const char* text, int number);

    void operator()(const char* name, std::int64_t value, Bits);

    template <class Number, std::size_t Count>
    void operator()(const char*, const std::array<Number, Count>& numbers, Bits) {
        // Array elements join the values although they get no column, so a change in one still
        // makes two records unequal.
        values.insert(values.end(), numbers.begin(), numbers.end());
    }

    void operator()(const char*, const auto& member, At, auto...) { list(member); }

private:
    template <class Self, std::size_t Length, class... Form>
    void list(const Record<Self, Length, Form...>& record) {
        // A sub-record puts its own prefix in place while it is listed; the outer one has to
        // return for the members after it.
        const char* const outerPrefix = prefix_;
        prefix_ = Self::csvPrefix;
        // The form's values are only placeholders where a layout asks `when`, which answers true
        // here.
        Self::layout(static_cast<const Self&>(record), *this, Form{}...);
        prefix_ = outerPrefix;
        // Unnamed bits come after all members of their record. FieldFollower::visit relies on this
        // order.
        keepBytes(record.unnamedBits_);
    }

    template <class Element, std::size_t Count>
    void list(const std::array<Element, Count>& records) {
        for (const Element& record : records) list(record);
    }

    void keepBytes(ByteView bytes);

    const char* prefix_ = "";
    bool valuesOnly_ = false;
};

// Walks a record in the order of FieldLister::values, and moves each member that holds the value of `base`
// to the value of `image`. An array, a name or a water law, is one value.
struct FieldFollower {
    // References only: both lists must outlive the follower and come from FieldLister::valuesOf
    // for the same record type.
    const std::vector<std::int64_t>& base;
    const std::vector<std::int64_t>& image;
    std::size_t next = 0;

    static bool when(bool) { return true; }
    static void label(auto...) {}

    template <class Number, std::size_t Count>
    void follow(std::span<Number, Count> numbers) {
        const auto from = static_cast<std::ptrdiff_t>(next);
        // With 20 in `base` and 22 in `image`, a member at 20 becomes 22 and one at 25 stays 25.
        // In an array, one changed element keeps all the others from moving.
        const bool untouched = std::equal(numbers.begin(), numbers.end(), base.begin() + from);
        if (untouched) {
            std::transform(image.begin() + from, image.begin() + from + std::ssize(numbers), numbers.begin(),
                           [](std::int64_t value) { return static_cast<Number>(value); });
        }
        // Advances for changed members too; otherwise every later member would be compared with a
        // value that belongs to another.
        next += numbers.size();
    }

    template <class Member>
    void operator()(const char*, Member& member, Bits) {
        if constexpr (std::is_arithmetic_v<Member>) {
            follow(std::span(&member, 1));
        } else {
            follow(std::span(member));
        }
    }

    template <class Member>
    void operator()(const char*, Member& member, At, auto...) {
        if constexpr (requires { Member::length; }) {
            visit(member);
        } else {
            for (auto& element : member) visit(element);
        }
    }

    template <class Self, std::size_t Length, class... Form>
    void visit(Record<Self, Length, Form...>& record) {
        Self::layout(static_cast<Self&>(record), *this, Form{}...);
        // One byte at a time, so a difference in one does not hold back the rest.
        for (std::uint8_t& byte : record.unnamedBits_) follow(std::span(&byte, 1));
    }
};

template <class Self, std::size_t Length, class... Form>
bool Record<Self, Length, Form...>::putVal(ByteView bytes, Form... form) {
    if (bytes.size() < Length) return false;
    // The copy below may stop at usedLength, so without this the tail would keep bits of an
    // earlier decoding.
    unnamedBits_ = {};
    std::copy_n(bytes.data(), Self::usedLength(form...), unnamedBits_.data());
    // The decoder works in unnamedBits_ itself, which starts as a copy of the input and ends with
    // the leftovers.
    Self::layout(static_cast<Self&>(*this), FieldDecoder{{unnamedBits_}}, form...);
    return true;
}

template <class Self, std::size_t Length, class... Form>
Bytes Record<Self, Length, Form...>::getVal(Form... form) const {
    Bytes bytes(unnamedBits_.begin(), unnamedBits_.end());
    Self::layout(static_cast<const Self&>(*this), FieldEncoder{{bytes}}, form...);
    // Comes after the layout, so that anything it wrote beyond the used part is zeroed too.
    std::fill(bytes.begin() + Self::usedLength(form...), bytes.end(), 0);
    return bytes;
}

template <class Self, std::size_t Length, class... Form>
CsvCells Record<Self, Length, Form...>::toCSVHeader() const {
    return FieldLister::of(*this).header;
}

template <class Self, std::size_t Length, class... Form>
CsvCells Record<Self, Length, Form...>::toCSVContent() const {
    return FieldLister::of(*this).content;
}

template <class Self, std::size_t Length, class... Form>
bool Record<Self, Length, Form...>::equals(const Self& other) const {
    // The lists include the unnamed bits, so two records with equal members can still differ.
    return FieldLister::valuesOf(*this) == FieldLister::valuesOf(other);
}

template <class Self, std::size_t Length, class... Form>
void Record<Self, Length, Form...>::follow(const Self& base, const Self& image) {
    // Both lists are taken before any member moves, so the walk compares against fixed values.
    const std::vector<std::int64_t> before = FieldLister::valuesOf(base);
    const std::vector<std::int64_t> now = FieldLister::valuesOf(image);
    FieldFollower{.base = before, .image = now}.visit(*this);
}

}  // namespace kelvio
