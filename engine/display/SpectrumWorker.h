#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/pcm/PcmBuffer.h"

namespace echoloop::display {

class SpectrumColumnMaker;

// Computes spectrum columns on its own thread, so a paint never waits for an FFT. It works on one
// job at a time; a new job cancels the one running (the columns it finished are still handed
// over, they stay correct for their samples). The job holds the samples' buffer, so closing or
// replacing the file meanwhile leaves what it reads intact. Finished columns wait in batches
// until the owner takes them; `ready` tells it, on the worker thread, that a batch is waiting
// where none was.
class SpectrumWorker {
public:
    struct Job {
        echoloop::engine::PcmPtr samples;
        int height = 0;
        uint64_t tag = 0;              ///< the owner's name for samples and height, echoed back
        std::vector<uint64_t> centres; ///< in the order to compute them
    };
    struct Columns {
        uint64_t tag = 0;
        int height = 0;
        std::vector<uint64_t> centres;
        std::vector<uint8_t> rows; ///< height levels per centre, top to bottom
    };

    explicit SpectrumWorker(std::function<void()> ready = {});
    /// Cancels the running job and joins the thread.
    ~SpectrumWorker();
    SpectrumWorker(const SpectrumWorker&) = delete;
    SpectrumWorker& operator=(const SpectrumWorker&) = delete;

    /// Replaces whatever was asked before.
    void Submit(Job job);
    /// Drops the waiting job and stops the running one after its current column.
    void Cancel();
    /// The finished batches, oldest first.
    std::vector<Columns> Take();
    /// Blocks until no job waits or runs. For tests and benchmarks: a paint never calls it.
    void WaitIdle();

private:
    void Run();
    void Work(SpectrumColumnMaker& maker, const Job& job, uint64_t generation);
    void Deliver(Columns& batch);

    std::function<void()> m_ready;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<Job> m_next;
    bool m_running = false;
    bool m_stop = false;
    std::atomic<uint64_t> m_generation{0}; // bumped by Submit and Cancel; a job stops when it moves
    std::vector<Columns> m_done;
    std::thread m_thread; // last: starts after everything it uses exists
};

} // namespace echoloop::display
