/*
 * Lets a test operate a dialog by control ids without an event loop or a real user. SetUp()
 * connects the recorders to a new program, and open() builds the dialog with the call record that
 * belongs to its id. The helpers then change controls or send commands, and what the dialog did is
 * found in the call, in info, in the profile or in the recorded boxes. A test must call open()
 * before any helper that touches a control, and must queue answers before the step that asks for
 * them.
 */
#pragma once
// A dialog under test: built from its template without running it, with an
// info record, a program whose profile lives in a temporary directory, a
// message-box recorder that answers questions from a queue, a real help
// instance, and a file chooser that answers from a queue.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTextBrowser>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/info.h"
#include "core/program.h"
#include "dialogs/add_dialog.h"
#include "dialogs/delete_dialog.h"
#include "dialogs/dialog_support.h"
#include "dialogs/extract_dialog.h"
#include "dialogs/new_archive.h"
#include "platform/dialog.h"
#include "platform/frame.h"
#include "platform/help.h"
#include "platform/listbox.h"
#include "platform/message_box.h"
#include "tests/support/test_support.h"

namespace dialogs_testing {

using namespace platform;

struct Box {
    std::string title;
    std::string text;
    unsigned style;
};

class FakeBoxes : public MessageBoxes {
public:
    int show(const std::string &title, const std::string &text, unsigned style) override {
        shown.push_back({title, text, style});
        // The low four bits of the style hold the set of buttons. A box that is not a yes/no
        // question returns OK and uses up no answer.
        if ((style & 0xF) != MB_YESNO)
            return MBID_OK;
        // A question nobody expected fails the test but still gets an answer, No, so that the code
        // under test can go on.
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return MBID_NO;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Box &b : shown)
            out.push_back(b.text);
        return out;
    }

    std::vector<Box> shown;
    std::deque<int> answers;
};

using testing_support::ScopedEnv;

// The file and folder dialogs' answers, and the titles and starting
// places they were shown with.
struct Chooser {
    // An empty optional stands for a cancelled chooser, which is not the same as an empty queue:
    // that fails the test.
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> titles;
    std::vector<std::string> initials;
};

class DialogTest : public ::testing::Test {
protected:
    // Must differ from 0 and 1, the results of Cancel and OK.
    static constexpr int kStillOpen = -1;

    void SetUp() override {
        // Created here and not as a member initialiser; by now config and home have already
        // redirected the environment to the temporary directory.
        program = std::make_unique<app::Program>();
        program->boxes = &boxes;
        program->help = &help;
        info.program = program.get();
        const auto answer = [this](HWND, const std::string &title, const std::string &initial) {
            chooser.titles.push_back(title);
            chooser.initials.push_back(initial);
            if (chooser.answers.empty()) {
                ADD_FAILURE() << "unexpected file dialog: " << title;
                return std::optional<std::string>();
            }
            auto answer = chooser.answers.front();
            chooser.answers.pop_front();
            return answer;
        };
        // File and folder choosers share one function and so one queue, and answers are used in
        // the order of the calls.
        dialogs::setFileChooser(answer);
        dialogs::setFolderChooser(answer);
    }

    // The choosers hold a lambda that captures this fixture, so they are cleared before it goes.
    // The dialog is destroyed before the list that info points it to; deleting the list does
    // nothing when makeList() was not called.
    void TearDown() override {
        dialogs::setFileChooser({});
        dialogs::setFolderChooser({});
        dialog.reset();
        delete list;
    }

    // Each dialog opens with its own call (its choice comes back in it).
    dialogs::DialogCall &callFor(ULONG id) {
        // Returned by reference, so that what the dialog stores is left in the fixture's own
        // member. Dialogs without a choice of their own share plainCall.
        switch (id) {
        case dialogs::IDW_ADDFILES: return addCall;
        case dialogs::IDW_EXTRACTFILES: return extractCall;
        case dialogs::IDW_DELETEFILES: return deleteCall;
        case dialogs::IDW_NEWARCHIVE: return newCall;
        default: return plainCall;
        }
    }

    // Earlier choices are emptied first, so a choice found later comes from this dialog. The new
    // dialog is built before reset() destroys the previous one. Returns null when loading fails.
    PmDialog *open(ULONG id, WindowProc proc) {
        addCall.choice.reset();
        extractCall.choice.reset();
        deleteCall.choice.reset();
        newCall.name.reset();
        dialogs::DialogCall &call = callFor(id);
        call.info = &info;
        dialog.reset(WinLoadDlg(HWND_DESKTOP, nullptr, proc, 0, id, &call));
        // Without this a dialog still open could not be told from a cancelled one by its result.
        if (dialog)
            dialog->setResult(kStillOpen);
        return dialog.get();
    }

    // The dialog's result: 1 for OK, 0 for Cancel, kStillOpen while open.
    int result() const { return dialog->result(); }

    void command(ULONG id) {
        // Sent and not posted: the command has been handled when this returns, so the result can
        // be checked on the next line.
        WinSendMsg(dialog.get(), WM_COMMAND, MPFROMLONG(id), MPFROM2SHORT(static_cast<int>(CMDSRC_PUSHBUTTON), 0));
    }
    void ok() { command(DID_OK); }
    void cancel() { command(DID_CANCEL); }

    // Null when the id is missing or is not an entry field. The helpers below use the pointer
    // unchecked, so they need an id that the open dialog has.
    QLineEdit *entry(ULONG id) const { return dynamic_cast<QLineEdit *>(WinWindowFromID(dialog.get(), id)); }
    QAbstractButton *button(ULONG id) const {
        return dynamic_cast<QAbstractButton *>(WinWindowFromID(dialog.get(), id));
    }
    std::string text(ULONG id) const { return entry(id)->text().toStdString(); }
    void setText(ULONG id, const std::string &value) { entry(id)->setText(QString::fromStdString(value)); }
    // As the user would: key by key.
    void type(ULONG id, const std::string &value) {
        // Typing adds to what is there, so the field is emptied first.
        entry(id)->clear();
        QTest::keyClicks(entry(id), QString::fromStdString(value));
    }
    void click(ULONG id) { button(id)->click(); }
    bool checked(ULONG id) const { return button(id)->isChecked(); }
    bool enabled(ULONG id) const { return dynamic_cast<QWidget *>(WinWindowFromID(dialog.get(), id))->isEnabled(); }

    // Empty when the profile has no value for the key, which differs from a stored empty string.
    std::optional<std::string> setting(const char *key) const { return program->ini.read(kPelzorApp, key); }
    void putSetting(const char *key, const std::string &value) { program->ini.write(kPelzorApp, key, value); }
    bool profileWritten() const { return std::filesystem::exists(program->ini.path()); }

    // A contents list of two entries, the second one selected when asked.
    void makeList(bool withSelection) {
        list = createListBox(nullptr, nullptr, 2, LS_MULTIPLESEL, {"Name*Size", '*', {3, 1}}, 0, 0, 200, 100);
        WinSendMsg(list, LM_INSERTITEM, LIT_END, MPFROMP("a.txt*1"));
        WinSendMsg(list, LM_INSERTITEM, LIT_END, MPFROMP("b.txt*2"));
        // Items count from zero, so index 1 is b.txt.
        if (withSelection)
            WinSendMsg(list, LM_SELECTITEM, 1, 1);
        info.hList = list;
    }

    // The order of these members matters: config and home take their paths from dir, and since
    // members are destroyed in reverse, the environment is restored before the directory goes. The
    // program is likewise destroyed before the boxes and the help it points to.
    testing_support::TempDir dir;
    ScopedEnv config{"XDG_CONFIG_HOME", dir / "config"};
    ScopedEnv home{"HOME", dir / "home"};
    FakeBoxes boxes;
    Chooser chooser;
    HelpInstance help{"Pelzor Help"};
    std::unique_ptr<app::Program> program;
    app::INFO info;
    dialogs::DialogCall plainCall;
    dialogs::AddCall addCall;
    dialogs::ExtractCall extractCall;
    dialogs::DeleteCall deleteCall;
    dialogs::NewArchiveCall newCall;
    std::unique_ptr<PmDialog> dialog;
    ListBox *list = nullptr;
};

inline constexpr unsigned kErrorStyle = MB_MOVEABLE | MB_ERROR;
// MB_YESNO is the part that makes FakeBoxes take an answer from its queue.
inline constexpr unsigned kQuestionStyle = MB_MOVEABLE | MB_YESNO | MB_QUERY;

} // namespace dialogs_testing
