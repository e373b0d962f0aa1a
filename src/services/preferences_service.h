#pragma once

#include <QString>
#include <optional>
#include <type_traits>

#include "services/file_writer.h"

namespace kelvio {

// The key of an entry that holds a QString, a double, an int or a bool.
template <class Value>
struct PreferenceKey {
    const char* name;
};

namespace preference {

inline constexpr PreferenceKey<QString> locale{"locale"};
inline constexpr PreferenceKey<QString> appVersion{"app_version"};
inline constexpr PreferenceKey<bool> uploadingApk{"uploading_apk"};
inline constexpr PreferenceKey<double> luminosite{"luminosite"};
inline constexpr PreferenceKey<double> paddingTop{"paddingTop"};
inline constexpr PreferenceKey<double> paddingBottom{"paddingBottom"};
inline constexpr PreferenceKey<double> paddingLeft{"paddingLeft"};
inline constexpr PreferenceKey<double> paddingRight{"paddingRight"};
inline constexpr PreferenceKey<QString> lastTrame{"lastTrame"};  // milliseconds since 1970, in decimal

}  // namespace preference

// The settings that survive a restart. The file is the only state: every call reads it afresh.
class PreferencesService {
public:
    // Clears what a write cut short by a killed process left beside the file.
    explicit PreferencesService(const Platform& platform);

    // None when the entry is absent, damaged or of another type.
    template <class Value>
    std::optional<Value> getValue(PreferenceKey<Value> key) const;

    // False, with the file unchanged, when it cannot be read or written.
    template <class Value>
    bool setValue(PreferenceKey<Value> key, const std::type_identity_t<Value>& value);

private:
    FileWriter files_;
};

}  // namespace kelvio
