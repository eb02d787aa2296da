/*
 * Shows an editor's content and turns mouse, wheel and scroll bar input into cursor moves, editor
 * events and viewport changes. Editor state comes in as a snapshot: the poll timer and the
 * editor's notifications both take one, and it is compared with the last one seen to move the
 * viewport and ask for a repaint. Painting goes through two cached images, the bare waveform or
 * spectrum and then the same with regions tinted in, and draws the selection, ruler and cursor
 * fresh on top. Whatever changes the samples must clear m_layerValid, because the cache key covers
 * only size, viewport and kind.
 */
#include "engine/display/WaveformView.h"

#include <algorithm>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "engine/IFileInfo.h"
#include "engine/IRegions.h"
#include "engine/ISelection.h"
#include "engine/display/DisplayColors.h"
#include "engine/display/OverlayPainter.h"
#include "engine/display/TimeRuler.h"
#include "engine/pcm/PcmBuffer.h"
#include "engine/pcm/PeakPyramid.h"

namespace EditorEvent = echoloop::engine::EditorEvent;
using echoloop::engine::IEditor;
using echoloop::engine::IRegions;
using echoloop::engine::ISelection;
using echoloop::engine::PcmBuffer;
using echoloop::engine::PeakPyramid;

namespace echoloop::display {

namespace {

// QScrollBar counts in int; content longer than this many frames scrolls in coarser units.
constexpr uint64_t kScrollRange = uint64_t(1) << 30;

} // namespace

WaveformView::WaveformView(IEditor& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor),
      // Called on the spectrum's worker thread: come back to this one to take the columns.
      m_spectrum([this] {
          QMetaObject::invokeMethod(this, &WaveformView::OnSpectrumColumns, Qt::QueuedConnection);
      }),
      m_scrollBar(new QScrollBar(Qt::Horizontal, this)), m_insertMark(new QAction(tr("插入断点"), this)),
      m_zoomIn(new QAction(tr("放大"), this)), m_zoomOut(new QAction(tr("缩小"), this)) {
    setAccessibleName(tr("波形"));
    setMinimumSize(160, 80);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The waveform is where the learner works: it takes the keyboard first, before the volume.
    setFocusPolicy(Qt::StrongFocus);

    connect(m_insertMark, &QAction::triggered, this,
            [this] { m_editor.RaiseEvent(EditorEvent::InsertMark); });
    connect(m_zoomIn, &QAction::triggered, this, [this] { ZoomIn(); });
    connect(m_zoomOut, &QAction::triggered, this, [this] { ZoomOut(); });
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &WaveformView::OnScrolled);
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &WaveformView::Poll);

    // The first snapshot is taken before the viewport gets its length, and attaching comes last,
    // so the editor cannot call back into a half-built view.
    m_seen = Read();
    m_view.SetWidth(width());
    m_view.SetLength(m_seen.length);
    SyncScrollBar();
    m_editor.AttachDisplay(this);
}

WaveformView::~WaveformView() {
    m_editor.AttachDisplay(nullptr);
}

QSize WaveformView::sizeHint() const {
    return {640, 200};
}

void WaveformView::ZoomIn() {
    Zoom(true);
}

void WaveformView::ZoomOut() {
    Zoom(false);
}

// Zooms around the position the editor reports now, not the one in m_seen, which can be a poll
// interval old.
void WaveformView::Zoom(bool in) {
    m_view.ZoomAround(m_editor.GetSelection().GetPosition(), in);
    ViewMoved();
}

// The layer needs no invalidation here: Layer() compares the kind it was drawn for with m_kind.
void WaveformView::SetVisualization(int kind) {
    if (kind != 0 && kind != 1) {
        return;
    }
    m_kind = kind;
    Repaint();
}

void WaveformView::BeginUpdate() {
    ++m_updateDepth;
}

// Only the outermost call releases the held repaint, and many requests collapse into one update().
// A surplus call leaves the depth at 0 instead of driving it negative.
void WaveformView::EndUpdate() {
    if (m_updateDepth > 0) {
        --m_updateDepth;
    }
    if (m_updateDepth == 0 && m_repaintHeld) {
        m_repaintHeld = false;
        update();
    }
}

// The ruler's height is taken from or given back to the wave area, so the layer has to be drawn at
// another size.
void WaveformView::SetDisplayOptionA(int option) {
    m_showRuler = option != 0;
    m_layerValid = false;
    Repaint();
}

// The numbers are painted over the composed image, so both cached images stay valid.
void WaveformView::SetDisplayOptionB(int option) {
    m_showNumbers = option != 0;
    Repaint();
}

void WaveformView::ContentChanged() {
    m_layerValid = false;
    // An edit may leave the samples at the same address and length.
    m_spectrum.ForgetColumns();
    Apply(Read());
    Repaint();
}

// Apply() does nothing when the snapshot is unchanged, so the repaint is requested separately.
void WaveformView::SelectionChanged() {
    Apply(Read());
    Repaint();
}

void WaveformView::Poll() {
    Apply(Read());
}

WaveformView::Snapshot WaveformView::Read() const {
    const ISelection& selection = m_editor.GetSelection();
    Snapshot s;
    s.length = selection.GetLength();
    s.cursor = selection.GetPosition();
    s.selStart = selection.GetSelStart();
    s.selEnd = selection.GetSelEnd();
    s.selectionMode = selection.GetSelectionMode();
    s.regionCount = m_editor.GetRegions().GetCount();
    return s;
}

// Brings the viewport in line with a new snapshot. The length goes first, so that Follow() pages
// within the new content, and m_seen is replaced last because both tests need the old values. An
// unchanged snapshot costs no repaint, which keeps idle polling cheap.
void WaveformView::Apply(const Snapshot& now) {
    if (now == m_seen) {
        return;
    }
    if (now.length != m_seen.length) {
        // New content: show all of it, as after opening a file.
        m_view.SetLength(now.length);
        m_layerValid = false;
        SyncScrollBar();
    }
    if (now.cursor != m_seen.cursor && m_view.Follow(now.cursor)) {
        SyncScrollBar();
    }
    m_seen = now;
    Repaint();
}

// Collect() stands first in the condition so that finished columns are taken over even while the
// waveform is showing; only the repaint depends on the kind.
void WaveformView::OnSpectrumColumns() {
    if (m_spectrum.Collect() && m_kind == 1) {
        m_layerValid = false;
        Repaint();
    }
}

void WaveformView::Repaint() {
    if (m_updateDepth > 0) {
        m_repaintHeld = true;
        return;
    }
    update();
}

void WaveformView::ViewMoved() {
    SyncScrollBar();
    Repaint();
}

// Maps frames to the scroll bar's int range. The unit is one more than length / 2^30, so length /
// unit stays below 2^30: 1,000,000 frames give unit 1, and 2^31 frames give unit 3 and a maximum
// of at most 715,827,882.
void WaveformView::SyncScrollBar() {
    m_scrollUnit = 1 + m_view.Length() / kScrollRange;
    // The comparison keeps the unsigned subtraction from wrapping when the screen shows more than
    // the content holds.
    const uint64_t hidden = m_view.Length() > m_view.Visible() ? m_view.Length() - m_view.Visible() : 0;
    const int page = static_cast<int>(std::max<uint64_t>(1, m_view.Visible() / m_scrollUnit));
    // setRange() and setValue() can emit valueChanged. Without the flag OnScrolled() would write
    // the value, rounded down to a whole unit, back into the viewport and shift it.
    m_syncingScrollBar = true;
    m_scrollBar->setRange(0, static_cast<int>(hidden / m_scrollUnit));
    m_scrollBar->setPageStep(page);
    m_scrollBar->setSingleStep(std::max(1, page / 16));
    m_scrollBar->setValue(static_cast<int>(m_view.First() / m_scrollUnit));
    m_syncingScrollBar = false;
}

void WaveformView::OnScrolled(int value) {
    if (m_syncingScrollBar) {
        return;
    }
    // Widened before multiplying, since the frame number may not fit an int. With unit 3, value
    // 500 scrolls to frame 1500.
    m_view.ScrollTo(static_cast<uint64_t>(value) * m_scrollUnit);
    Repaint();
}

QRect WaveformView::WaveArea() const {
    const int top = m_showRuler ? TimeRuler::kHeight : 0;
    // From the height, not the scroll bar's geometry: a widget rendered before it was ever shown
    // has had no resize event yet.
    const int bottom = height() - m_scrollBar->sizeHint().height();
    return {0, top, width(), std::max(1, bottom - top)};
}

// Returns the picture without regions, redrawn only when size, viewport, kind or m_layerValid says
// so. A redraw sets m_layerRendered, which tells Composed() that its copy is out of date.
const QImage& WaveformView::Layer() {
    const QSize size = WaveArea().size();
    if (m_layerValid && m_layer.size() == size && m_layerFirst == m_view.First() &&
        m_layerVisible == m_view.Visible() && m_layerKind == m_kind) {
        return m_layer;
    }
    // This reference keeps the buffer alive while the raw sample pointer below is in use.
    const std::shared_ptr<const PcmBuffer> samples = m_editor.SharedSamples();
    if (m_kind == 1) {
        m_layer = m_spectrum.Render(samples, m_view, size);
    } else {
        const PeakPyramid* peaks = m_editor.GetPeaks();
        // The channel count comes from the peaks if there are some, then from the samples, and for
        // empty content from the file info, with at least one lane.
        const int channels = peaks != nullptr     ? peaks->Channels()
                             : samples != nullptr ? samples->channels()
                                                  : std::max(1, m_editor.GetFileInfo().GetChannels());
        // m_seen may be older than the buffer just fetched, so the smaller length is used and
        // drawing cannot read past the samples.
        const uint64_t length =
            samples != nullptr ? std::min<uint64_t>(m_seen.length, samples->frames()) : m_seen.length;
        if (m_layer.size() != size) {
            m_layer = QImage(size, QImage::Format_RGB32);
        }
        m_waveform.Render(m_layer, {peaks, samples != nullptr ? samples->data() : nullptr, channels, length},
                          m_view);
    }
    m_layerValid = true;
    m_layerFirst = m_view.First();
    m_layerVisible = m_view.Visible();
    m_layerKind = m_kind;
    m_layerRendered = true;
    return m_layer;
}

// Blends the regions into a copy of the layer. During playback mostly the cursor moves, so the
// finished image is reused as long as the layer was not redrawn and the regions have the same
// starts and lengths in the same order.
const QImage& WaveformView::Composed() {
    const QImage& layer = Layer();
    const IRegions& regions = m_editor.GetRegions();
    const int count = regions.GetCount();
    m_currentRegions.resize(count);
    // GetRegion() counts from 1, the vector from 0.
    for (int n = 1; n <= count; ++n) {
        m_currentRegions[n - 1] = regions.GetRegion(n);
    }
    const auto same = [](const IRegions::Region& a, const IRegions::Region& b) {
        return a.start == b.start && a.length == b.length;
    };
    if (!m_layerRendered && std::equal(m_currentRegions.begin(), m_currentRegions.end(),
                                       m_composedRegions.begin(), m_composedRegions.end(), same)) {
        return m_composed;
    }
    // A deep copy, so that tinting leaves m_layer clean for the next composition.
    m_composed = layer.copy();
    OverlayPainter::TintRegions(m_composed, m_view, regions);
    // Swapping keeps the capacity of both vectors for later paints.
    m_composedRegions.swap(m_currentRegions);
    m_layerRendered = false;
    return m_composed;
}

// Paints from the bottom up: image, region numbers, selection, ruler, and the cursor last so that
// nothing covers it.
void WaveformView::PaintTo(QPainter& painter) {
    // A widget painted before its first resize event still has the old width in the viewport.
    if (m_view.Width() != width()) {
        m_view.SetWidth(width());
        SyncScrollBar();
    }
    const QRect area = WaveArea();
    painter.drawImage(area.topLeft(), Composed());
    if (m_showNumbers) {
        OverlayPainter::PaintRegionNumbers(painter, area, m_view, m_editor.GetRegions());
    }
    // The selection is what Play would play, so it shows only while the selection mode is on.
    if (m_seen.selectionMode) {
        OverlayPainter::PaintSelection(painter, area, m_view, m_seen.selStart, m_seen.selEnd);
    }
    if (m_showRuler) {
        TimeRuler::Paint(painter, QRect(0, 0, width(), TimeRuler::kHeight), m_view,
                         m_editor.GetFileInfo().GetSampleRate());
    }
    OverlayPainter::PaintCursor(painter, area, m_view, m_seen.cursor,
                                m_kind == 1 ? colors::kCursorSpectrum : colors::kCursorWave);
    // Only now: the columns this paint lacked are computed while the event loop goes on.
    m_spectrum.StartWork();
}

void WaveformView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintTo(painter);
}

void WaveformView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int barHeight = m_scrollBar->sizeHint().height();
    m_scrollBar->setGeometry(0, height() - barHeight, width(), barHeight);
    m_view.SetWidth(width());
    m_layerValid = false;
    SyncScrollBar();
}

// Polling rests while the widget is hidden, so one poll at once catches up with what changed
// meanwhile.
void WaveformView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Poll();
    m_poll.start();
}

void WaveformView::hideEvent(QHideEvent* event) {
    m_poll.stop();
    QWidget::hideEvent(event);
}

// The click's new cursor is applied before the event is raised. The listener may move the cursor
// or selection in its handler, so the state is read and applied again afterwards.
void WaveformView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int x = static_cast<int>(event->position().x());
    m_editor.GetSelection().SetPosition(static_cast<uint32_t>(m_view.FrameAt(x)));
    Apply(Read());
    m_editor.RaiseEvent(EditorEvent::SelectSentence);
    Apply(Read());
}

void WaveformView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press before it has already moved the cursor to the click.
    if (event->button() == Qt::LeftButton) {
        m_insertMark->trigger();
    }
}

// The menu lives only for this call, while the actions belong to the view and outlast it.
void WaveformView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(m_insertMark);
    menu.addSeparator();
    menu.addAction(m_zoomIn);
    menu.addAction(m_zoomOut);
    menu.exec(event->globalPos());
}

// Qt reports 120 units per ordinary wheel notch. With Ctrl held, the event zooms one step however
// many notches it carries.
void WaveformView::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    const int steps = (delta.y() != 0 ? delta.y() : delta.x()) / 120;
    if (steps == 0) {
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        Zoom(steps > 0);
        return;
    }
    // One notch moves an eighth of the screen; wheel up goes back in time.
    const int64_t shift = static_cast<int64_t>(m_view.Visible() / 8) * -steps;
    // Signed arithmetic lets the target go below zero before it is clamped. With 80,000 frames
    // visible a notch up shifts by -10,000: first frame 25,000 becomes 15,000, and 4,000 becomes
    // 0.
    const int64_t first = std::max<int64_t>(0, static_cast<int64_t>(m_view.First()) + shift);
    m_view.ScrollTo(static_cast<uint64_t>(first));
    ViewMoved();
}

} // namespace echoloop::display
