#include "platform/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

namespace platform {
namespace {

// The user's home trash ($XDG_DATA_HOME/Trash), made when missing. Qt 6.4
// moves a file to "files/" below the current directory when it finds no
// trash directory at all, so nothing is moved without this one.
bool homeTrashReady() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return !data.isEmpty() && QDir().mkpath(data + QStringLiteral("/Trash/files")) &&
           QDir().mkpath(data + QStringLiteral("/Trash/info"));
}

} // namespace

Disposal moveToTrashOrDelete(const std::string &path) {
    Disposal d;
    QString trashed;
    // A file on another file system goes to the trash at its top, as the
    // file managers do; Qt picks it.
    if (homeTrashReady() && QFile::moveToTrash(QString::fromStdString(path), &trashed) &&
        QFileInfo(trashed).isAbsolute()) {
        d.how = Disposal::How::Trashed;
        d.trashedAs = trashed.toStdString();
        return d;
    }
    if (!trashed.isEmpty())
        return d; // moved somewhere that is no trash: left there, and reported as a failure
    if (std::remove(path.c_str()) == 0)
        d.how = Disposal::How::Deleted;
    return d;
}

} // namespace platform
