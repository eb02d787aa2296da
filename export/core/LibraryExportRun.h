#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "export/core/LibraryPlan.h"
#include "export/core/SentenceWriter.h"

namespace echoloop::library {

// Writes a planned library on worker threads, each taking the next whole sentence file: the
// decoded recording is read in place, so the cost is LAME's, spread over the cores. Every file
// is the same whatever the number of workers. The owner keeps the PCM alive until the run has
// ended (Wait, or destruction, which cancels and joins).
class LibraryExportRun {
public:
    /// Starts a thread that runs work. Tests stand in for the scheduler with their own.
    using WorkerStart = std::function<std::thread(std::function<void()> work)>;

    /// Starts at once. workers <= 0: one per core. start: std::thread unless given.
    LibraryExportRun(LibraryPlan plan, RecordingPcm pcm, int workers = 0, WorkerStart start = {});
    ~LibraryExportRun();
    LibraryExportRun(const LibraryExportRun&) = delete;
    LibraryExportRun& operator=(const LibraryExportRun&) = delete;

    /// Sentence files planned / written so far. Any thread.
    int Total() const { return int(m_plan.jobs.size()); }
    int Done() const { return m_done.load(); }
    /// Stops handing out sentences; files being written are finished first. Any thread.
    void Cancel() { m_cancelRequested.store(true); }
    /// Cancelled before every file was written. Any thread.
    bool Cancelled() const { return m_cancelRequested.load() && Done() < Total(); }
    /// Waits up to timeout for the run to end; true when it has. Owner's thread.
    bool WaitFor(std::chrono::milliseconds timeout);
    /// Waits for the end. Owner's thread.
    void Wait();
    /// Why the run stopped early (the first failure), empty when it has not failed. Any thread.
    std::string Error() const;

private:
    void Work();
    void Join();

    LibraryPlan m_plan;
    RecordingPcm m_pcm;
    std::atomic<size_t> m_next{0};
    std::atomic<int> m_done{0};
    std::atomic<bool> m_cancelRequested{false};
    std::atomic<bool> m_failed{false};
    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    int m_running = 0;   // workers started and not yet ended; guarded by m_mutex
    std::string m_error; // guarded by m_mutex
    std::vector<std::thread> m_workers;
};

} // namespace echoloop::library
