#pragma once
// Making and unmaking the main window: the frame with its menus and
// accelerators, the client of class "Pelzor" (which creates the record, the
// worker and the list), and the teardown that stops the worker before the
// record it shares goes away.
#include <memory>
#include <string>
#include <vector>

#include "core/info.h"
#include "platform/frame.h"

namespace app {

struct Program;

// The program's window classes and dialog templates; false when a class
// cannot be registered.
bool registerWindowClasses();

struct MainWindow {
    std::unique_ptr<platform::FrameWindow> frame;
    platform::HWND client = nullptr;
    INFO &info() const;
};

MainWindow createMainWindow(Program &program);

// The start-up steps that follow creation: help, the command line, the
// title, the command-line action and the saved position. False when the
// command line is unusable (the reason has been shown).
bool startUp(MainWindow &window, Program &program, const std::string &programPath,
             const std::vector<std::string> &words);

void tearDown(MainWindow &window, Program &program);

// Ending on a signal: the running archiver is stopped as Cancel stops it,
// and every event loop is left; the teardown that follows waits for the
// worker and removes the private directories.
void endOnSignal(MainWindow &window);

} // namespace app
