#pragma once
// The background worker: a thread with its own event queue that runs the
// archive requests one at a time, in the order they were posted, and posts
// each outcome back to the main window's client as WMP_DONE or WMP_FAILED.
#include <QThread>

#include "app/info.h"
#include "archivers/operations.h"

namespace app {

class Worker : public QThread {
public:
    // Starts the thread; once its object window exists it posts
    // WMP_DONE(REQ_READY) to info.hWndClient.
    Worker(INFO &info, archivers::ArchiverContext context);
    ~Worker() override;

    // Lets the worker finish what was posted before, then ends it and waits.
    // This thread's events are handled meanwhile, since the worker may be
    // waiting for one of them (a status text it sets).
    void stop();

protected:
    void run() override;

private:
    INFO &info_;
    archivers::ArchiverContext context_;
};

// Runs one request on the calling thread, as the worker does.
void handleRequest(INFO &info, const archivers::ArchiverContext &context, int code);

platform::MRESULT wpObject(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1,
                           platform::MPARAM mp2);

} // namespace app
