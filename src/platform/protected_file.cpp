/*
 * Keeps texts by key as one JSON object in a sealed file. Nothing is cached: a lookup or change
 * loads, unseals and parses the whole file, and a change then seals the whole object again and
 * swaps it in through replaceFile. Sealing differs by system, while the code above it is shared.
 */
#include "platform/protected_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

#include "platform/console.h"
#include "platform/files.h"

#ifdef Q_OS_WIN
#include <windows.h>
// Needs the types of windows.h.
#include <dpapi.h>
#endif

namespace kelvio {
namespace {

#ifdef Q_OS_WIN

// `crypt` is CryptProtectData or CryptUnprotectData.
std::optional<QByteArray> throughDpapi(auto crypt, QByteArray bytes) {
    DATA_BLOB input{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(bytes.data())};
    DATA_BLOB output{};
    // Forbidding the prompt makes the call fail where DPAPI would otherwise wait for an answer on
    // the screen.
    if (!crypt(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output)) {
        return std::nullopt;
    }
    QByteArray result(reinterpret_cast<const char*>(output.pbData), output.cbData);
    // DPAPI allocates the output and leaves it to the caller to free, so the bytes are copied into
    // `result` first.
    LocalFree(output.pbData);
    return result;
}

std::optional<QByteArray> seal(const QByteArray& plain) {
    return throughDpapi(CryptProtectData, plain);
}

std::optional<QByteArray> unseal(const QByteArray& sealed) {
    return throughDpapi(CryptUnprotectData, sealed);
}

#else

// The file's permissions are the protection here.
std::optional<QByteArray> seal(const QByteArray& plain) {
    return plain;
}

std::optional<QByteArray> unseal(const QByteArray& sealed) {
    return sealed;
}

#endif

}  // namespace

ProtectedFile::ProtectedFile(QString path) : path_(std::move(path)) {
    const QFileInfo file(path_);
    // The name goes in as a regular expression: unescaped, a dot in it would match any character,
    // and so other files' copies.
    removeUnfinishedReplacements(file.path(), QRegularExpression::escape(file.fileName()));
}

std::optional<QString> ProtectedFile::value(const QString& key) const {
    const QJsonValue entry = load().value(key);
    return entry.isString() ? std::optional(entry.toString()) : std::nullopt;
}

bool ProtectedFile::setValue(const QString& key, const QString& value) {
    QJsonObject entries = load();
    entries.insert(key, value);
    return save(entries);
}

bool ProtectedFile::remove(const QString& key) {
    QJsonObject entries = load();
    if (!entries.contains(key)) return true;
    entries.remove(key);
    // The last entry takes the file with it; load() reads a missing file as an empty object.
    return entries.isEmpty() ? removeFile(path_) : save(entries);
}

QJsonObject ProtectedFile::load() const {
    QFile file(path_);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return {};
    // Bytes that cannot be unsealed become empty ones, which parse to a null document and so to an
    // empty object.
    return QJsonDocument::fromJson(unseal(file.readAll()).value_or(QByteArray())).object();
}

bool ProtectedFile::save(const QJsonObject& entries) {
    const auto sealed = seal(QJsonDocument(entries).toJson(QJsonDocument::Compact));
    if (!sealed) printLine("Couldn't protect " + path_);
    return sealed && replaceFile(path_, *sealed, FileAccess::OwnerOnly);
}

}  // namespace kelvio
