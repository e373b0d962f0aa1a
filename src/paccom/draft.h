#pragma once

namespace kelvio {

// A record that someone is changing apart from the heat pump's own. Whatever they have left alone follows
// the heat pump's record; what they have changed stays until it is validated or dropped.
template <class R>
class Draft {
public:
    Draft() = default;
    explicit Draft(const R& image) : working_(image), base_(image) {}

    // The record as it is being changed, brought up to date with `image`, to be read or changed in place.
    R& over(const R& image) {
        working_.follow(base_, image);
        base_ = image;
        return working_;
    }

    // The record as it is being changed goes to the heat pump: it becomes the heat pump's record, and the
    // draft starts again from there.
    void commitTo(R& image) {
        image = over(image);
        base_ = image;
    }

    bool operator==(const Draft&) const = default;

private:
    R working_;
    R base_;  // the heat pump's record when the draft last looked at it
};

}  // namespace kelvio
