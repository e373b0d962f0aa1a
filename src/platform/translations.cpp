/*
 * Keeps one language's embedded JSON words in memory and looks keys up in them. A switch replaces
 * the words before changed() is emitted, so its listeners already read the new language.
 */
#include "platform/translations.h"

#include <QFile>
#include <QJsonDocument>

namespace kelvio {

Translations::Translations() {
    setLocale("fr");
}

void Translations::setLocale(const QString& code) {
    if (code == locale_) return;
    locale_ = code;

    QFile file(code == "en" ? ":/translations/en.json" : ":/translations/fr.json");
    file.open(QFile::ReadOnly);
    words_ = QJsonDocument::fromJson(file.readAll()).object();
    emit changed();
}

QString Translations::translate(const QString& key) const {
    const QJsonValue text = words_.value(key);
    // A value that is not a string counts as missing too.
    if (text.isString()) return text.toString();
    qWarning("missing translation: %s", qUtf8Printable(key));
    return key;
}

}  // namespace kelvio
