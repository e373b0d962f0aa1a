#pragma once

#include <QByteArray>
#include <QString>

// Writes that leave no half-written file. Each creates the missing folders and prints why it failed.
namespace kelvio {

enum class FileAccess { Usual, OwnerOnly };

// Whenever the process dies, the file holds its old content or the new one.
bool replaceFile(const QString& path, const QByteArray& content, FileAccess access = FileAccess::Usual);

// Adds the whole of `content` or, on a full disk, none of it.
bool appendToFile(const QString& path, const QByteArray& content);

// A missing file counts as removed.
bool removeFile(const QString& path);

// Removes from `folder` the copies that replaceFile leaves when the process dies before it is done, for the
// files whose whole name matches the regular expression `namePattern`, and nothing else: not a copy that
// another program may still be writing.
void removeUnfinishedReplacements(const QString& folder, const QString& namePattern);

}  // namespace kelvio
