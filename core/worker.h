#pragma once
// The background worker: a thread with its own event queue that runs the
// archive requests one at a time, in the order they were posted, and posts
// each outcome back to the main window's client as WMP_DONE or WMP_FAILED.
// A request arrives as a value and its outcome leaves as one (status texts
// too: the worker never waits on the window); the worker keeps no state of
// the window's.
#include <QThread>
#include <atomic>
#include <cstdint>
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
    // This thread's events are handled meanwhile (the worker's reports). A
    // password question the worker waits on is answered as Cancel.
    void stop();
    // stop() has been called: questions for passwords are no longer put to
    // the user.
    bool stopping() const { return stopping_.load(); }
    const std::atomic<bool> &stoppingFlag() const { return stopping_; }

    // Posts the request, numbered; the number, or 0 when there is no
    // worker to take it (not ready, or ended).
    std::uint64_t post(WorkRequest request);

    // Cancels every request posted so far, the one that runs and those
    // waiting behind it (any thread): each stops, or ends as cancelled
    // without running. A request posted later is not affected.
    void cancel() { cancelThrough_.store(posted_.load()); }
    const std::atomic<std::uint64_t> &cancelledThrough() const { return cancelThrough_; }

protected:
    void run() override;

private:
    platform::HWND client_;
    archivers::ArchiverContext context_;
    std::atomic<platform::HWND> object_ = nullptr;
    std::mutex objectMutex_; // held while object_ is cleared, and by stop() while it posts to it
    std::atomic<std::uint64_t> posted_ = 0;        // the last number given
    std::atomic<std::uint64_t> cancelThrough_ = 0; // requests up to this one are cancelled
    std::atomic<bool> stopping_ = false;
};

// Progress reports go out at most this often.
inline constexpr int kProgressIntervalMs = 50;

// Runs one request on the calling thread, as the worker does, and posts its
// report to the client; while an archiver runs, WMP_PROGRESS values, and
// WMP_PASSWORD when it asks for a password (the run waits for the answer).
// The request is cancelled once cancelledThrough, when given, reaches its
// number (a request without one, 0, only by a cancel of everything); a
// question waiting for its answer ends as Cancel then, or once stopping
// is set.
void handleRequest(platform::HWND client, const archivers::ArchiverContext &context, WorkRequest request,
                   const std::atomic<std::uint64_t> *cancelledThrough = nullptr,
                   const std::atomic<bool> *stopping = nullptr);

platform::MRESULT wpObject(platform::HWND hwnd, platform::ULONG msg, platform::MPARAM mp1,
                           platform::MPARAM mp2);

} // namespace app
