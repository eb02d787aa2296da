#include "export/core/LibraryExportRun.h"

#include <algorithm>
#include <exception>

namespace echoloop::library {

LibraryExportRun::LibraryExportRun(LibraryPlan plan, RecordingPcm pcm, int workers, WorkerStart start)
    : m_plan(std::move(plan)), m_pcm(pcm) {
    if (Total() == 0) {
        return;
    }
    if (workers <= 0) {
        workers = int(std::max(1u, std::thread::hardware_concurrency()));
    }
    workers = std::max(1, std::min(workers, Total()));
    if (!start) {
        start = [](std::function<void()> work) { return std::thread(std::move(work)); };
    }
    // All of them count as running before the first starts, and the loop goes by its own count:
    // a worker that ends before the next one starts lowers m_running, and must neither make the
    // run look ended nor keep the others from starting.
    m_running = workers;
    for (int i = 0; i < workers; ++i) {
        m_workers.push_back(start([this] { Work(); }));
    }
}

LibraryExportRun::~LibraryExportRun() {
    Cancel();
    Join();
}

void LibraryExportRun::Work() {
    for (;;) {
        if (m_cancelRequested.load() || m_failed.load()) {
            break;
        }
        const size_t index = m_next.fetch_add(1);
        if (index >= m_plan.jobs.size()) {
            break;
        }
        try {
            WriteSentenceFiles(m_plan.jobs[index], m_pcm, m_plan.mp3, m_plan.copies);
            m_done.fetch_add(1);
        } catch (const std::exception& error) {
            std::lock_guard lock(m_mutex);
            if (m_error.empty()) {
                m_error = error.what();
            }
            m_failed.store(true);
        }
    }
    std::lock_guard lock(m_mutex);
    if (--m_running == 0) {
        m_ended.notify_all();
    }
}

std::string LibraryExportRun::Error() const {
    std::lock_guard lock(m_mutex);
    return m_error;
}

bool LibraryExportRun::WaitFor(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    if (!m_ended.wait_for(lock, timeout, [this] { return m_running == 0; })) {
        return false;
    }
    lock.unlock();
    Join();
    return true;
}

void LibraryExportRun::Wait() {
    while (!WaitFor(std::chrono::hours(1))) {
    }
}

void LibraryExportRun::Join() {
    for (std::thread& worker : m_workers) {
        if (worker.joinable()) {
            worker.join();
        }
    }
}

} // namespace echoloop::library
