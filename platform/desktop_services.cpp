#include "platform/desktop_services.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QStringList>
#include <QVariantMap>
#include <functional>

#include "platform/shell.h"

namespace platform {
namespace {

QDBusMessage callOf(const char *service, const char *path, const char *method) {
    return QDBusMessage::createMethodCall(service, path, service, method);
}

// Whether a program on the bus has the name, or the bus would start one
// for it. Asked before the call, so that a program about to end (the file
// manager's "Extract files...") still opens the folder when nobody would
// answer.
bool answered(const QDBusConnection &bus, const QString &name) {
    QDBusConnectionInterface *daemon = bus.interface();
    if (!daemon)
        return false;
    return daemon->isServiceRegistered(name).value() || daemon->activatableServiceNames().value().contains(name);
}

// Sends the call; failed (no bus, nobody to answer, an error, no answer in
// time) runs onFailure.
void send(const QDBusMessage &call, std::function<void()> onFailure) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !answered(bus, call.service())) {
        onFailure();
        return;
    }
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kBusCallTimeoutMs), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, onFailure] {
        if (watcher->isError())
            onFailure();
        watcher->deleteLater();
    });
}

} // namespace

std::string fileUri(const std::string &path) {
    // Of the bytes, not of a text: a name that is not UTF-8 keeps them.
    return "file://" + QByteArray::fromStdString(path).toPercentEncoding("/").toStdString();
}

void SessionBusDesktop::showItems(const std::vector<std::string> &paths, const std::string &folder) {
    QStringList uris;
    for (const std::string &path : paths)
        uris << QString::fromStdString(fileUri(path));
    if (uris.isEmpty())
        uris << QString::fromStdString(fileUri(folder));
    QDBusMessage call = callOf(kFileManagerService, kFileManagerPath, paths.empty() ? "ShowFolders" : "ShowItems");
    call << uris << QString(); // no startup id
    send(call, [shell = &fallback_, folder] { shell->open(folder); });
}

void SessionBusDesktop::notify(const std::string &summary, const std::string &body) {
    QDBusMessage call = callOf(kNotificationsService, kNotificationsPath, "Notify");
    const QVariantMap hints{{"desktop-entry", QStringLiteral("pelzor")}};
    call << QStringLiteral("Pelzor") << 0u << QStringLiteral("pelzor") << QString::fromStdString(summary)
         << QString::fromStdString(body) << QStringList() << hints << -1;
    // Without a notification service the status bar still says it.
    send(call, [] {});
}

} // namespace platform
