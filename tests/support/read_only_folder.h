#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace kelvio {

// While it lives, the folder, made if missing, can be read but nothing can be made, replaced or removed in
// it. This binds root too: the calling thread gives up its power to override permissions meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path) {
        QDir().mkpath(path);
        earlierPermissions_ = QFile::permissions(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::ExeOther);
        syscall(SYS_capget, &header_, earlierCapabilities_);
        __user_cap_data_struct capabilities[2] = {earlierCapabilities_[0], earlierCapabilities_[1]};
        capabilities[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, capabilities);
    }

    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header_, earlierCapabilities_);
        QFile::setPermissions(path_, earlierPermissions_);
    }

    Q_DISABLE_COPY_MOVE(ReadOnlyFolder)

private:
    QString path_;
    QFile::Permissions earlierPermissions_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct earlierCapabilities_[2]{};
};

}  // namespace kelvio
