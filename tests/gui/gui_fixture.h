#pragma once
// The main window as a user meets it: real windows offscreen, real zip and
// unzip behind the worker; message boxes, the file dialog and the desktop
// answered and recorded by the test.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <thread>

#include "window/client.h"
#include "window/main_window.h"
#include "window/contents_view.h"
#include "core/program.h"
#include "core/requests.h"
#include "core/settings.h"
#include "core/worker.h"
#include "dialogs/about.h"
#include "platform/dialog.h"
#include "tests/support/qt_test_support.h"
#include "platform/desktop_services.h"
#include "platform/help.h"
#include "platform/listbox.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "tests/support/test_support.h"

namespace gui_testing {

using namespace platform;
using testing_support::TempDir;

struct Box {
    std::string title;
    std::string text;
    unsigned style;
    std::string details = {}; // what "Details" opens
};

class RecordingBoxes : public MessageBoxes {
public:
    int show(const std::string &title, const std::string &text, unsigned style) override {
        shown.push_back({title, text, style});
        return (style & 0x000f) == MB_YESNO ? yesNoAnswer : MBID_OK;
    }
    int showWithDetails(const std::string &title, const std::string &text, unsigned style,
                        const std::string &details) override {
        const int answer = show(title, text, style);
        shown.back().details = details;
        return answer;
    }
    int choose(const std::string &title, const std::string &text, const std::vector<std::string> &buttons) override {
        shown.push_back({title, text, MB_QUERY});
        offered = buttons;
        if (choices.empty())
            return -1;
        const int choice = choices.front();
        choices.pop_front();
        return choice;
    }
    std::vector<Box> shown;
    int yesNoAnswer = MBID_YES; // how questions are answered
    std::deque<int> choices;    // how questions with buttons of their own are answered, in turn
    std::vector<std::string> offered; // the buttons of the last such question
};

class RecordingShell : public Shell {
public:
    bool open(const std::string &path) override {
        opened.push_back(path);
        return static_cast<int>(opened.size()) != failOpenAt;
    }
    bool start(const std::string &program, const std::vector<std::string> &arguments) override {
        started.push_back(program);
        started.insert(started.end(), arguments.begin(), arguments.end());
        return true;
    }
    std::vector<std::string> opened;
    std::vector<std::string> started;
    int failOpenAt = 0; // the call of open (1 = the first) that fails
};

// What the desktop's services were asked: the folders and files shown in
// the file manager, the notifications.
class RecordingDesktop : public DesktopServices {
public:
    struct Shown {
        std::string folder;
        std::vector<std::string> items;
        bool operator==(const Shown &) const = default;
    };
    void showItems(const std::vector<std::string> &paths, const std::string &folder) override {
        shown.push_back({folder, paths});
    }
    void notify(const std::string &summary, const std::string &body) override {
        notified.push_back(summary + ": " + body);
    }
    std::vector<Shown> shown;
    std::vector<std::string> notified;
};

using testing_support::waitUntil;

// Every WM_COMMAND that reaches the client, before the client runs it.
inline std::vector<ULONG> commandsSeen;
inline WindowProc clientProc = nullptr;
inline MRESULT recordCommands(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_COMMAND)
        commandsSeen.push_back(SHORT1FROMMP(mp1));
    return clientProc(hwnd, msg, mp1, mp2);
}

// The entry names an archive really holds, as unzip lists them.
inline std::set<std::string> entriesOf(const std::string &archive) {
    std::set<std::string> names;
    FILE *pipe = ::popen(("unzip -Z1 '" + archive + "' 2>/dev/null").c_str(), "r");
    for (char buffer[1024]; pipe && std::fgets(buffer, sizeof buffer, pipe);) {
        std::string name(buffer);
        if (!name.empty() && name.back() == '\n')
            name.pop_back();
        names.insert(name);
    }
    if (pipe)
        ::pclose(pipe);
    return names;
}

using testing_support::answerDialog;
using testing_support::dialogsAnswered;

class MainWindowTest : public ::testing::Test {
protected:
    void start(const std::vector<std::string> &words, bool waitForReady = true) {
        ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        program.emplace();
        if (!firstStart)
            app::writeSetting(program->ini, app::settings::kOpenDir, work.path().string());
        program->boxes = &boxes;
        program->shell = &shell;
        program->desktop = &desktop;
        program->chooseFile = [this](HWND, const std::string &, const std::string &initial,
                                     const std::string &filters) -> std::optional<std::string> {
            chooserAsked.push_back({initial, filters});
            if (answers.empty())
                return std::nullopt;
            auto answer = answers.front();
            answers.pop_front();
            return answer;
        };
        window = app::createMainWindow(*program);
        ASSERT_TRUE(app::startUp(window, *program, "/usr/bin/pelzor", words));
        if (!keepPlacedSize)
            window.frame->resize(640, 400);
        window.frame->show();
        if (!waitForReady)
            return;
        ASSERT_TRUE(waitUntil([this] { return info().hWndObject && info().iPending == 0 && status() == "Ready"; }));
        commandsSeen.clear();
        clientProc = WinSubclassWindow(window.client, recordCommands);
    }

    void TearDown() override {
        if (program)
            app::tearDown(window, *program);
        // A WM_QUIT that reached the client asked the application to quit
        // while no loop ran; that request would end the next test's modal
        // dialogs at once. Running and quitting the loop uses it up.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        std::filesystem::current_path(cwd);
    }

    app::INFO &info() { return window.info(); }
    std::string status() { return WinQueryWindowText(info().hWndStatus); }
    std::string title() { return window.frame->windowTitle().toStdString(); }
    ListBox *list() { return dynamic_cast<ListBox *>(info().hList); }
    int rows() { return static_cast<int>(WinSendMsg(info().hList, LM_QUERYITEMCOUNT, 0, 0)); }
    // The list's row that shows the entry, in the order shown.
    int rowOf(const std::string &name) {
        for (int r = 0; r < rows(); ++r)
            if (app::entryNameOfRow(info(), r) == name)
                return r;
        ADD_FAILURE() << "no row " << name;
        return -1;
    }
    int selectedRows() {
        int n = 0;
        for (MRESULT r = WinSendMsg(info().hList, LM_QUERYSELECTION, LIT_FIRST, 0); r != LIT_NONE;
             r = WinSendMsg(info().hList, LM_QUERYSELECTION, r, 0))
            ++n;
        return n;
    }
    void command(ULONG id) { WinSendMsg(window.client, WM_COMMAND, MPFROMLONG(id), 0); }
    // Nothing runs, behind the window either (the ZIP locks are in).
    bool idle() { return info().iPending == 0 && info().iBehind == 0 && WinIsWindowEnabled(window.client); }

    std::string sampleCopy() {
        const std::string path = work / "sample.zip";
        std::filesystem::copy_file(PELZOR_SAMPLE_ARCHIVE, path);
        return path;
    }

    std::filesystem::path cwd = std::filesystem::current_path();
    TempDir config;
    // The desktop's recently used list the window writes to, not the user's.
    testing_support::ScopedEnv dataHome{"XDG_DATA_HOME", config / "data"};
    TempDir work;
    RecordingBoxes boxes;
    RecordingShell shell;
    RecordingDesktop desktop;
    std::deque<std::string> answers;
    // What each open-file dialog was asked to show: its initial name and filters.
    struct ChooserAsked {
        std::string initial;
        std::string filters;
    };
    std::vector<ChooserAsked> chooserAsked;
    bool firstStart = false;
    bool keepPlacedSize = false; // the size start-up gives the window
    std::optional<app::Program> program;
    app::MainWindow window;
};

} // namespace gui_testing
