#pragma once

#include <QJsonObject>

#include "platform/platform.h"

namespace kelvio {

// One file: encrypted for the current user on Windows, readable by its owner alone elsewhere.
// A file that is damaged, or comes from another account, is an empty store.
class ProtectedFile final : public ProtectedStore {
public:
    // Clears what a write cut short by a killed process left beside the file.
    explicit ProtectedFile(QString path);

    std::optional<QString> value(const QString& key) const override;
    bool setValue(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;

private:
    QJsonObject load() const;
    bool save(const QJsonObject& entries);

    QString path_;
};

}  // namespace kelvio
