#pragma once
// The info record: what the main window keeps about the open archive and
// the action the command line asked for. It lives on the window's thread.
// The operation dialogs give their options back as values, from which the
// command that opened them builds its request (core/requests.h).
#include <optional>
#include <string>
#include <vector>

#include "archivers/command.h"
#include "archivers/file_list.h"
#include "archivers/listing.h"
#include "core/password_handover.h"
#include "platform/key_scheme.h"
#include "platform/messages.h"

class QThread;

namespace app {

struct Program;
using platform::HWND;

enum Action : int { ACTION_NONE = 0, ACTION_ADD = 1, ACTION_MOVE = 2, ACTION_EXTRACT = 3, ACTION_EXTRACT_HERE = 4 };

struct INFO {
    Program *program = nullptr; // what the whole program shares: profiles, work files, boxes
    HWND hWndClient = nullptr;
    HWND hWndFrame = nullptr;
    HWND hWndTitleBar = nullptr;
    HWND hWndMenu = nullptr;
    HWND hWndToolbar = nullptr;
    HWND hWndPopup = nullptr;
    HWND hWndStatusbar = nullptr;
    HWND hWndStatus = nullptr;
    HWND hList = nullptr;
    // The entries the list shows, in its row order (none: an empty list);
    // shared read-only with the worker that listed them.
    archivers::SharedListing listed;
    // The rows of a listing that still runs, as its batches came (none while
    // no listing runs); listed views them meanwhile. Only this window's.
    std::shared_ptr<archivers::Listing> arriving;
    // The archive whose entries listed holds ("" for none).
    std::string szShownArchive;
    // The list holds what a cancelled listing gave before it was stopped.
    bool fListedInPart = false;
    HWND hWndProgress = nullptr; // the bar and Cancel button of a running request
    bool fExSel = false;
    bool fExtProgram = false;
    platform::KeyScheme keys = platform::KeyScheme::Classic; // of the menus, accelerators and tool tips
    HWND hWndObject = nullptr; // the worker's, from its ready report on
    QThread *tidObject = nullptr;

    // In double quotes when it holds a blank and came from the archive form
    // of the command line, Open or New; empty when no archive is open.
    std::string szArchive;
    std::string szListFile;
    // The folder File, Open last took an archive from: where it starts next
    // time ("": the OpenDir setting).
    std::string szLastOpenDir;
    // The last archiver command, as shown, and what it printed (both from
    // the worker's reports).
    std::string szLastCommand;
    std::string szLastOutput;
    // The names the command line's extract takes (every entry).
    std::optional<archivers::FileList> Files;
    bool fAutoClose = false;
    // What the command line asked for, and its add, move or extract options.
    int iAction = ACTION_NONE;
    archivers::Options startOptions;
    // Where the extract being run writes: the command line's directory, or
    // the Extract dialog's; its folder is shown when it is done.
    std::string szExtractDir;
    // The command line's "extract here": the archives still to do after
    // the one open, in the order named.
    std::vector<std::string> extractHereQueue;
    // What the last add or delete did: the status text once the list has
    // been read again.
    std::string szChangeDone;

    // Requests posted and not yet reported; the window stays disabled while
    // one is pending, so a second operation cannot overwrite its parameters.
    int iPending = 0;
    // Requests that run behind the window (it stays the user's), posted and
    // not yet reported.
    int iBehind = 0;
    // Steps waiting for their pause to end (the re-list after an add or a
    // delete), and whether a cancel came meanwhile: the request such a step
    // posts goes out cancelled.
    int iPausedSteps = 0;
    bool fCancelNextRequest = false;
    // The command-line action waits until the worker is ready.
    bool fStartupPending = false;
    // The worker's ready report has been handled (it may come while the
    // first-start dialogs are up, before the command line is read).
    bool fWorkerReady = false;

    // The open archive's password, once one was right (wiped with the record).
    KeptPassword keptPassword;

    // What Close forgets; window handles and the remembered options stay.
    void resetForClose() {
        szArchive.clear();
        keptPassword.forget();
        Files.reset();
        startOptions.collect = startOptions.storePaths = startOptions.move = false;
        startOptions.restoreDirs = startOptions.newerOnly = false;
    }
};

} // namespace app
