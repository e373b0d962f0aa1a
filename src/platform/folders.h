#pragma once

#include <QString>

namespace kelvio {

// Where the program's files go. A place that the system cannot name is empty.
struct Folders {
    QString home;  // holds the maker directory
    QString downloads;
    QString protectedStore;  // a file, kept out of the maker directory, which users send to technicians
    QString updatePackage;   // a file: the embedded screen's next version
};

Folders systemFolders();

}  // namespace kelvio
