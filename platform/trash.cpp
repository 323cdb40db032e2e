#include "platform/trash.h"

#include <QFile>
#include <cstdio>

namespace platform {

Disposal moveToTrashOrDelete(const std::string &path) {
    Disposal d;
    QString trashed;
    if (QFile::moveToTrash(QString::fromStdString(path), &trashed)) {
        d.how = Disposal::How::Trashed;
        d.trashedAs = trashed.toStdString();
        return d;
    }
    // No trash for this file (none can be made in the data directory, nor
    // at the top of its own file system).
    if (std::remove(path.c_str()) == 0)
        d.how = Disposal::How::Deleted;
    return d;
}

} // namespace platform
