#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QImage>
#include <QSize>

#include "engine/display/FlamePalette.h"
#include "engine/display/SpectrumColumnMaker.h"
#include "engine/display/SpectrumWorker.h"
#include "engine/display/Viewport.h"
#include "engine/pcm/PcmBuffer.h"

namespace echoloop::display {

// The "烈焰" picture: one short-time spectrum per pixel column (SpectrumColumnMaker), drawn
// through the flame palette.
//
// A paint never computes a column: columns come from a worker thread and are kept by centre, so
// repainting the same view, scrolling by whole columns or zooming back draws at once. A column
// not there yet is drawn from the previous picture where that showed its frames (after a zoom
// the old picture stretched or squeezed, after a scroll shifted), else black, and is asked of
// the worker; when it delivers, Collect takes the columns and the owner renders again. A new
// view replaces the worker's job, so it never works for a view that is gone.
// GUI thread only (the worker is its own).
class SpectrumRenderer {
public:
    static constexpr int kFftSize = SpectrumColumnMaker::kFftSize;
    static constexpr float kFloorDb = SpectrumColumnMaker::kFloorDb;
    static constexpr float kCeilingDb = SpectrumColumnMaker::kCeilingDb;

    /// columnsReady: called on the worker's thread when computed columns wait for Collect; the
    /// owner posts itself a call to Collect.
    explicit SpectrumRenderer(std::function<void()> columnsReady = {});

    /// Draws the visible columns of `view` into a new image of `size`; null or empty samples
    /// give a black picture. Never waits for the worker, and leaves the columns it lacks for
    /// StartWork.
    QImage Render(const echoloop::engine::PcmPtr& samples, const Viewport& view, QSize size);

    /// Hands the worker the columns the last Render lacked. Called once the paint is done, so
    /// the worker does not take a core from the rest of the paint.
    void StartWork();

    /// Keeps the columns the worker has finished; true when any belongs to the samples and
    /// height drawn last, so rendering again shows more.
    bool Collect();

    /// Drops the kept columns, the previous picture and the worker's job; call whenever the
    /// samples may have changed.
    void ForgetColumns();

    /// Columns the last Render drew as placeholders because they were not computed yet.
    int MissingColumns() const { return m_missing; }

    /// Starts the work, waits until the worker has done it, then collects. For tests and
    /// benchmarks: a paint never calls it.
    bool WaitForColumns();

private:
    using Column = std::vector<uint8_t>; // palette level of each row, top to bottom

    const Column* Kept(uint64_t centre);
    void Ask(std::vector<uint64_t> centres);

    FlamePalette m_palette;
    SpectrumWorker m_worker;

    // What the kept columns were computed from. Holding the buffer also keeps its address from
    // being reused by other samples while columns computed from it are kept.
    echoloop::engine::PcmPtr m_samples;
    int m_height = 0;
    uint64_t m_tag = 0; // names m_samples and m_height in the worker's jobs

    // Two generations: columns move from the older to the newer as they are used, and the older
    // is dropped when the newer has grown past a few screens, so memory stays bounded.
    std::unordered_map<uint64_t, Column> m_recent;
    std::unordered_map<uint64_t, Column> m_older;
    std::unordered_set<uint64_t> m_asked; // in the worker's job, not delivered yet
    std::optional<SpectrumWorker::Job> m_unstarted;

    QImage m_previous; // the last picture and its view, for the placeholders of the next
    Viewport m_previousView;
    int m_missing = 0;
};

} // namespace echoloop::display
