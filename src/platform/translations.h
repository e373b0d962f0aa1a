#pragma once

#include <QJsonObject>
#include <QObject>

#include "rules/text.h"

namespace kelvio {

// The embedded translation files. French at first, and for every language that has no file.
class Translations final : public QObject, public Dictionary {
    Q_OBJECT

public:
    Translations();

    // The language code last asked for, even one that fell back to French.
    const QString& locale() const { return locale_; }
    void setLocale(const QString& code);

    bool has(const QString& key) const override { return words_.contains(key); }
    QString translate(const QString& key) const override;

signals:
    void changed();

private:
    QString locale_;
    QJsonObject words_;
};

}  // namespace kelvio
