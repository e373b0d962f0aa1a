#pragma once

#include <QString>
#include <vector>

namespace kelvio {

struct PacValues;

struct PastFault {
    int word = 0;
    QString time;  // "9:05"
    QString date;  // "03/07/2024"

    bool operator==(const PastFault&) const = default;
};

// The regulation board's fault history, newest first. Factory-only entries follow the store's flag.
std::vector<PastFault> faultHistory(const PacValues& values);

}  // namespace kelvio
