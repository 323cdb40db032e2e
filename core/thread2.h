#pragma once
// The background worker: a thread with its own event queue that runs the
// archive requests one at a time, in the order they were posted, and posts
// each outcome back to the main window's client as WMP_DONE or WMP_FAILED.
// A request arrives as a value and its outcome leaves as one; the worker
// keeps no state of the window's.
#include <QThread>
#include <atomic>
#include <mutex>

#include "core/requests.h"
#include "archivers/operations.h"

namespace app {

class Worker : public QThread {
public:
    // Starts the thread; once its object window exists it posts
    // WMP_DONE(REQ_READY) to the client.
    Worker(platform::HWND client, archivers::ArchiverContext context);
    ~Worker() override;

    // The window requests are posted to; null before the worker is ready
    // and after it has ended.
    platform::HWND objectWindow() const { return object_; }
    platform::HWND client() const { return client_; }
    const archivers::ArchiverContext &context() const { return context_; }

    // Lets the worker finish what was posted before, then ends it and waits.
    // This thread's events are handled meanwhile, since the worker may be
    // waiting for one of them (a status text it sets).
    void stop();

    // Asks the running request's archiver to stop (any thread); a request
    // that starts later is not affected.
    void cancel() { cancel_.store(true); }
    std::atomic<bool> *cancelFlag() { return &cancel_; }

protected:
    void run() override;

private:
    platform::HWND client_;
    archivers::ArchiverContext context_;
    std::atomic<platform::HWND> object_ = nullptr;
    std::mutex objectMutex_; // held while object_ is cleared, and by stop() while it posts to it
    std::atomic<bool> cancel_ = false;
};

// Progress reports go out at most this often.
inline constexpr int kProgressIntervalMs = 50;

// Runs one request on the calling thread, as the worker does, and posts its
// report to the client; while an archiver runs, WMP_PROGRESS values. A
// cancel flag, when given, is cleared at the start and stops the run once
// set.
void handleRequest(platform::HWND client, const archivers::ArchiverContext &context, int code,
                   WorkRequest request, std::atomic<bool> *cancel = nullptr);

platform::MRESULT wpObject(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1,
                           platform::MPARAM mp2);

} // namespace app
