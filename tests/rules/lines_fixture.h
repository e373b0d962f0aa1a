#pragma once

#include <gmock/gmock.h>

#include "paccom/pac_values.h"
#include "rules/text.h"

namespace kelvio {

// The base of tests on lines that are drawn from the store. A row reads "label|value", and a key "<KEY>".
class LinesTest : public testing::Test {
protected:
    using Rows = std::vector<std::string>;

    // What giving one field a value does to the list: "12|value" for a row whose value changes,
    // "12|label|value" when its label does, and "; " between rows.
    struct Change {
        int& field;
        int value;
        std::string rows;
    };

    virtual std::vector<Line> lines() const = 0;

    Rows rows() const;
    // Counted from 1, both ends included.
    Rows rows(int first, int last) const;

    // Each change is undone before the next.
    void expectChanges(std::initializer_list<Change> changes);
    // Setting each flag alone turns its own row, and no other, to `word`. The rows follow from `first`.
    void expectFlags(int first, std::initializer_list<int*> flags, const std::string& word = "On");

    PacValues store;
};

}  // namespace kelvio
