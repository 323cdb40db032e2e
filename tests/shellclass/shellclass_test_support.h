#pragma once
// What the archive class tests share: the class loaded from the real
// libnolmex.so into this program (which plays the shell), recorded message
// boxes and help, a stand-in program's records, and answering the next
// modal dialog.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>

#include "shellclass/shell/shell.h"
#include "tests/support/test_support.h"

namespace shellclass_testing {

using namespace wps;
using namespace wps::shell;

struct Box {
    std::string text;
    std::string title;
    ULONG style;
};

// The class, loaded once for the test program.
inline SOMClass *pelzorFileClass() {
    static SOMClass *cls = [] {
        std::string why;
        SOMClass *c = loadClass(NOLMEX_LIBRARY, "PelzorFile", 1, 2, why);
        if (!c)
            std::fprintf(stderr, "%s\n", why.c_str());
        return c;
    }();
    return cls;
}

struct ObjectDeleter {
    void operator()(SOMObject *o) const { somFree(o); }
};
using Object = std::unique_ptr<SOMObject, ObjectDeleter>;
inline Object makeObject(const std::string &path) { return Object(somNew(pelzorFileClass(), path.c_str())); }

// One record of the stand-in: where it ran and its arguments.
struct Record {
    std::string cwd;
    std::vector<std::string> args;
};

inline std::vector<Record> readRecords(const std::filesystem::path &dir) {
    std::vector<Record> out;
    std::vector<std::filesystem::path> files;
    for (const auto &e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".rec")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto &f : files) {
        const std::string bytes = testing_support::readFile(f.string());
        Record r;
        std::size_t pos = 0;
        bool first = true;
        while (pos < bytes.size()) {
            const std::size_t end = bytes.find('\0', pos);
            const std::string word = bytes.substr(pos, end - pos);
            if (first)
                r.cwd = word;
            else
                r.args.push_back(word);
            first = false;
            pos = end + 1;
        }
        out.push_back(r);
    }
    return out;
}

// Waits (a few seconds at most) until the stand-in has left `count` records.
inline std::vector<Record> awaitRecords(const std::filesystem::path &dir, std::size_t count) {
    for (int i = 0; i < 500; ++i) {
        auto records = readRecords(dir);
        if (records.size() >= count)
            return records;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return readRecords(dir);
}

// Runs `answer` on the next modal dialog once it is shown.
inline void answerNextDialog(std::function<void(QDialog *)> answer) {
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}

} // namespace shellclass_testing
