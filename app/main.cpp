// pelzor: until the main window comes, the program lists the archive it is
// given through the same worker and archiver layer the window will use, and
// prints the contents list.
#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

#include "app/program.h"
#include "app/requests.h"
#include "app/thread2.h"
#include "archivers/contents_list.h"
#include "platform/message_box.h"

namespace {

using namespace platform;

std::string executablePath(const char *argv0) {
    char buffer[4096];
    // readlink adds no closing zero byte, so the string is built from the returned length. When
    // the call fails with -1, argv0 stands in.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string(argv0);
}

// The client side of the worker's reports, in text.
class TextClient : public QObject {
public:
    TextClient(app::INFO &info, app::Program &program) : info_(info), program_(program) {}
    // Set by the step that ends the run and used when WM_QUIT comes back: 2 for a missing archive
    // name, 1 for a failure, otherwise 0.
    int exitCode = 0;

protected:
    // The worker posts from its own thread, and Qt delivers the event on this object's thread, so
    // handle() runs beside main's loop and not in the worker.
    bool event(QEvent *e) override {
        if (e->type() != PmEvent::eventType())
            return QObject::event(e);
        auto *pm = static_cast<PmEvent *>(e);
        handle(pm->msg, SHORT1FROMMP(pm->mp1), PVOIDFROMMP<const char>(pm->mp2));
        return true;
    }

private:
    // Each report triggers the next step: REQ_READY leads to REQ_OPEN, and its result to a WM_QUIT
    // for the worker. The worker answers with a WM_QUIT of its own, and only that one ends the
    // application loop.
    void handle(ULONG msg, int code, const char *text) {
        if (msg == WM_QUIT) {
            QCoreApplication::exit(exitCode);
        } else if (msg == app::WMP_DONE && code == app::REQ_READY) {
            if (info_.szArchive.empty()) {
                std::fprintf(stderr, "usage: pelzor ARCHIVE\n");
                exitCode = 2;
                WinPostMsg(info_.hWndObject, WM_QUIT, 0, 0);
                return;
            }
            WinPostMsg(info_.hWndObject, app::WMP_REQUEST, app::REQ_OPEN, 0);
        } else if (msg == app::WMP_DONE && code == app::REQ_OPEN) {
            std::printf("Pelzor [%s]\n", info_.szArchive.c_str());
            for (const auto &line : archivers::readContentsList(program_.work.contentsListPath()))
                std::printf("%s\n", line.c_str());
            WinPostMsg(info_.hWndObject, WM_QUIT, 0, 0);
        } else if (msg == app::WMP_FAILED) {
            std::fprintf(stderr, "Error: An error occurred opening %s:\n%s\n%s\n",
                         info_.szArchive.c_str(), text ? text : "", info_.szLastError.c_str());
            exitCode = 1;
            WinPostMsg(info_.hWndObject, WM_QUIT, 0, 0);
        }
    }

    app::INFO &info_;
    app::Program &program_;
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    app::Program program;
    if (!program.work.ok()) {
        std::fprintf(stderr, "Error: Unable to create a private work directory.\n");
        return 1;
    }
    app::INFO info;
    TextClient client(info, program);
    // Has to be set before the Worker is made, because its thread reports to this object as soon
    // as it runs.
    info.hWndClient = &client;

    ConsoleMessageBoxes boxes;
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (!app::initialise(program, executablePath(argv[0]), words, info, boxes)) {
        boxes.error("Unable to initialize Pelzor.");
        return 1;
    }
    // Declared after info and client, so it is destroyed before them and its thread never outlives
    // what it refers to.
    app::Worker worker(info, program.archiverContext());
    const int rc = QCoreApplication::exec();
    worker.stop();
    return rc != 0 ? rc : client.exitCode;
}
