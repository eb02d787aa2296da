#pragma once

#include <cstdint>
#include <vector>

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "engine/IEditor.h"
#include "engine/IRegions.h"
#include "engine/display/SpectrumRenderer.h"
#include "engine/display/Viewport.h"
#include "engine/display/WaveformRenderer.h"

class QAction;
class QScrollBar;

namespace echoloop::display {

// The visible engine instance's display: the waveform (or the spectrum) with the regions, the
// selection and the play cursor, a time ruler above and a scroll bar below. A left click moves the
// cursor and raises event 2; the "插入断点" action (double-click, context menu) raises event 1.
// While shown it polls the cursor every 30 ms and pages along with playback.
//
// Display options: A 1 shows the time ruler (0 hides it); B 1 shows the region numbers (0 hides
// them). The editor must outlive the control. GUI thread only.
class WaveformView : public QWidget, public echoloop::engine::IDisplaySink {
    Q_OBJECT
public:
    static constexpr int kPollMs = 30;

    /// Attaches itself to `editor` as its display.
    explicit WaveformView(echoloop::engine::IEditor& editor, QWidget* parent = nullptr);
    ~WaveformView() override;

    // IDisplaySink
    /// Halves the visible frames around the cursor.
    void ZoomIn() override;
    /// Doubles the visible frames around the cursor, up to the whole content.
    void ZoomOut() override;
    /// 0 waveform, 1 spectrum; other values are ignored.
    void SetVisualization(int kind) override;
    /// Holds repaints until the matching EndUpdate; nests.
    void BeginUpdate() override;
    void EndUpdate() override;
    /// 1 shows the time ruler, 0 hides it.
    void SetDisplayOptionA(int option) override;
    /// 1 shows the region numbers, 0 hides them.
    void SetDisplayOptionB(int option) override;
    void ContentChanged() override;
    void SelectionChanged() override;

    /// 0 waveform, 1 spectrum.
    int Visualization() const { return m_kind; }
    /// The frames on screen: first frame at the left edge and frames across the width.
    const Viewport& View() const { return m_view; }
    /// Where the audio is drawn, widget coordinates (below the ruler, above the scroll bar).
    QRect WaveArea() const;
    /// The "插入断点" action (raises event 1).
    QAction* InsertMarkAction() const { return m_insertMark; }
    /// Reads the cursor, selection and content size once, as the poll timer does, and repaints
    /// and pages when something moved.
    void Poll();
    /// Draws the whole control (without the scroll bar) into `painter` at the widget's size.
    void PaintTo(QPainter& painter);
    /// Columns of the spectrum the last paint drew as placeholders, still being computed. The
    /// control repaints by itself when they arrive.
    int SpectrumColumnsMissing() const { return m_kind == 1 ? m_spectrum.MissingColumns() : 0; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Snapshot {
        uint64_t length = 0;
        uint64_t cursor = 0;
        uint64_t selStart = 0;
        uint64_t selEnd = 0;
        bool selectionMode = false;
        int regionCount = 0;
        bool operator==(const Snapshot&) const = default;
    };

    Snapshot Read() const;
    void Apply(const Snapshot& now);
    void Repaint();
    void ViewMoved();
    void SyncScrollBar();
    void OnScrolled(int value);
    void Zoom(bool in);
    void OnSpectrumColumns();
    const QImage& Layer();
    const QImage& Composed();

    echoloop::engine::IEditor& m_editor;
    Viewport m_view;
    WaveformRenderer m_waveform;
    SpectrumRenderer m_spectrum;
    QScrollBar* m_scrollBar;
    QAction* m_insertMark;
    QAction* m_zoomIn;
    QAction* m_zoomOut;
    QTimer m_poll;

    Snapshot m_seen;
    int m_kind = 0;
    bool m_showRuler = true;
    bool m_showNumbers = true;
    int m_updateDepth = 0;
    bool m_repaintHeld = false;
    bool m_syncingScrollBar = false;
    uint64_t m_scrollUnit = 1;

    QImage m_layer;
    bool m_layerValid = false;
    uint64_t m_layerFirst = 0;
    uint64_t m_layerVisible = 0;
    int m_layerKind = -1;
    bool m_layerRendered = false; // since the last composition

    // The layer with the regions blended in, redone only when either changes.
    QImage m_composed;
    std::vector<echoloop::engine::IRegions::Region> m_composedRegions;
    std::vector<echoloop::engine::IRegions::Region> m_currentRegions;
};

} // namespace echoloop::display
