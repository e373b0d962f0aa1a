/*
 * Implements the comparisons of LinesTest: rows() turns the lines into text, expectChanges
 * describes what one field alters in them, and expectFlags is built on expectChanges.
 */
#include "rules/lines_fixture.h"

#include <utility>

namespace kelvio {
namespace {

// Claims to know every key and returns it in angle brackets, so expectations do not depend on a
// translation.
class KeyNames final : public Dictionary {
    bool has(const QString&) const override { return true; }
    QString translate(const QString& key) const override { return '<' + key + '>'; }
};

std::string differences(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    // With a different row count the numbering no longer matches, so just the new count is
    // reported. An unchanged list gives an empty string.
    if (before.size() != after.size()) return std::to_string(after.size()) + " rows";
    std::string found;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (before[i] == after[i]) continue;
        const std::string label = after[i].substr(0, after[i].find('|') + 1);
        found += (found.empty() ? "" : "; ") + std::to_string(i + 1) + '|' +
                 after[i].substr(before[i].starts_with(label) ? label.size() : 0);
    }
    return found;
}

}  // namespace

LinesTest::Rows LinesTest::rows() const {
    Rows read;
    for (const Line& line : lines())
        read.push_back((line.label + "|" + line.value).resolve(KeyNames()).toStdString());
    return read;
}

LinesTest::Rows LinesTest::rows(int first, int last) const {
    Rows all = rows();
    // Pads a short list, so that the range below stays valid and the failure shows "missing".
    all.resize(last, "missing");
    return {all.begin() + first - 1, all.end()};
}

void LinesTest::expectChanges(std::initializer_list<Change> changes) {
    const Rows before = rows();
    for (const Change& change : changes) {
        // EXPECT_EQ does not leave the function on failure, so the old value is put back even
        // then.
        const int kept = std::exchange(change.field, change.value);
        EXPECT_EQ(differences(before, rows()), change.rows) << "with the value " << change.value;
        change.field = kept;
    }
}

void LinesTest::expectFlags(int first, std::initializer_list<int*> flags, const std::string& word) {
    for (int* flag : flags) expectChanges({{*flag, 1, std::to_string(first++) + '|' + word}});
}

}  // namespace kelvio
