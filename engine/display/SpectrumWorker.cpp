/*
 * Runs spectrum jobs on one background thread that sleeps until Submit leaves a job in m_next. Run
 * takes the job, Work computes its columns one by one, and Deliver moves them in batches to
 * m_done, where Take fetches them. m_mutex guards m_next, m_running, m_stop and m_done. Work reads
 * m_generation without the lock, so a running job can be stopped between two columns.
 */
#include "engine/display/SpectrumWorker.h"

#include <chrono>
#include <utility>

#include "engine/display/SpectrumColumnMaker.h"

namespace echoloop::display {

namespace {

// Finished columns are handed over at least this often, so a slow machine fills the picture in
// steps instead of all at the end; a fast one delivers a screenful at once.
constexpr auto kDeliverEvery = std::chrono::milliseconds(12);

} // namespace

SpectrumWorker::SpectrumWorker(std::function<void()> ready)
    : m_ready(std::move(ready)), m_thread([this] { Run(); }) {}

SpectrumWorker::~SpectrumWorker() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock, so the thread cannot test its wait condition just before the change
        // and then miss the wake-up.
        m_stop = true;
        m_next.reset();
        ++m_generation;
    }
    m_wake.notify_all();
    m_thread.join();
}

void SpectrumWorker::Submit(Job job) {
    {
        std::lock_guard lock(m_mutex);
        m_next = std::move(job);
        ++m_generation;
    }
    m_wake.notify_all();
}

void SpectrumWorker::Cancel() {
    std::lock_guard lock(m_mutex);
    m_next.reset();
    ++m_generation;
}

std::vector<SpectrumWorker::Columns> SpectrumWorker::Take() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_done, {});
}

void SpectrumWorker::WaitIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_running && !m_next; });
}

void SpectrumWorker::Run() {
    SpectrumColumnMaker maker;
    for (;;) {
        Job job;
        uint64_t generation = 0;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || m_next.has_value(); });
            if (m_stop) {
                return;
            }
            job = std::move(*m_next);
            m_next.reset();
            // Read under the same lock that took the job: any later Submit or Cancel makes the
            // number differ, and Work stops.
            generation = m_generation.load();
            // Set before the lock is released, so WaitIdle never sees an empty m_next while this
            // job has yet to run.
            m_running = true;
        }
        Work(maker, job, generation);
        // Let the samples go before saying so: a closed file's pages are released here.
        job.samples.reset();
        {
            std::lock_guard lock(m_mutex);
            m_running = false;
        }
        m_idle.notify_all();
    }
}

void SpectrumWorker::Work(SpectrumColumnMaker& maker, const Job& job, uint64_t generation) {
    const echoloop::engine::PcmBuffer& pcm = *job.samples;
    const auto height = static_cast<size_t>(job.height);
    Columns batch{job.tag, job.height, {}, {}};
    auto handedOver = std::chrono::steady_clock::now();
    for (const uint64_t centre : job.centres) {
        if (m_generation.load(std::memory_order_relaxed) != generation) {
            break;
        }
        batch.centres.push_back(centre);
        // Grow first, then take the pointer, since resizing may move the buffer. At height 200 the
        // third column grows it from 400 to 600 levels and is written at 400.
        batch.rows.resize(batch.rows.size() + height);
        maker.Compute(pcm.data(), pcm.channels(), pcm.frames(), centre, job.height,
                      batch.rows.data() + batch.rows.size() - height);
        if (const auto now = std::chrono::steady_clock::now(); now - handedOver >= kDeliverEvery) {
            Deliver(batch);
            handedOver = now;
        }
    }
    Deliver(batch);
}

void SpectrumWorker::Deliver(Columns& batch) {
    if (batch.centres.empty()) {
        return;
    }
    bool first = false;
    {
        std::lock_guard lock(m_mutex);
        first = m_done.empty();
        m_done.push_back(Columns{batch.tag, batch.height, std::move(batch.centres), std::move(batch.rows)});
    }
    batch.centres = {};
    batch.rows = {};
    // Called with the mutex released, so the callback can call Take without deadlock.
    if (first && m_ready) {
        m_ready();
    }
}

} // namespace echoloop::display
