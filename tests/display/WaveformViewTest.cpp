/*
 * Drives a real widget against a fake editor and judges it mostly by its pixels. The fixture loads
 * ten silent seconds, so frames and columns differ by a factor of 100 until a test zooms. Cursor
 * moves made on the editor are picked up by a Poll before the picture is rendered, while loads,
 * zooms and update brackets reach the view through its attachment to the editor. The spectrum
 * comes from a worker, so its tests pump events until no column is missing. The last test paints a
 * view that was never shown.
 */
#include "engine/display/WaveformView.h"

#include <memory>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "engine/display/DisplayColors.h"
#include "engine/display/TimeRuler.h"
#include "tests/display/FakeEditor.h"
#include "tests/support/QtApp.h"
#include "tests/support/TestSignals.h"

namespace EditorEvent = echoloop::engine::EditorEvent;
using echoloop::engine::IRegions;

namespace echoloop::display {
namespace {

using testing::FakeEditor;

constexpr int kRate = 8000;
constexpr uint64_t kFrames = 80000; // ten seconds: at 800 pixels, 100 frames per column
constexpr int kWidth = 800;

class WaveformViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt aborts when a widget is constructed without a QApplication, so this has to come
        // first.
        echoloop::test::EnsureQtApp();
        // Loaded before the view exists: the view has to pick up the content when it attaches, not
        // only on a later change.
        m_editor.Load(std::vector<int16_t>(kFrames, 0));
        m_view = std::make_unique<WaveformView>(m_editor);
        m_view->resize(kWidth, 200);
        m_view->show();
    }

    // Grabbing paints the widget at once, without waiting for the event loop. RGB32 pixels read
    // back fully opaque, so they compare directly with the colour constants.
    QImage Render() { return m_view->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The spectrum once the worker has delivered every column of the view.
    QImage SettledRender() {
        // Each round paints first, because painting is what asks the worker for the columns the
        // current view lacks; the count is read after that.
        EXPECT_TRUE(echoloop::test::PumpEventsUntil([&] {
            Render();
            return m_view->SpectrumColumnsMissing() == 0;
        }));
        return Render();
    }
    // A row of the drawing area clear of the zero line and of the region numbers.
    int QuietRow() const { return m_view->WaveArea().top() + m_view->WaveArea().height() / 4; }
    // Sends the event straight to the view, so its handler has finished when this returns. The
    // vertical centre of the drawing area keeps the click off the ruler and the scroll bar.
    void Click(QEvent::Type type, int x, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF at(x, m_view->WaveArea().center().y());
        QMouseEvent event(type, at, m_view->mapToGlobal(at), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &event);
    }

    // Declared before the view, so it is destroyed after it: the view refers to the editor and
    // still detaches from it in its destructor.
    FakeEditor m_editor{kRate, 1};
    std::unique_ptr<WaveformView> m_view;
};

TEST_F(WaveformViewTest, AttachesItselfAndIsNamedForScreenReaders) {
    EXPECT_EQ(m_editor.display(), m_view.get());
    EXPECT_EQ(m_view->accessibleName(), QStringLiteral("波形"));
    EXPECT_GE(m_view->minimumWidth(), 100);
    EXPECT_EQ(m_view->View().Visible(), kFrames);
    m_view.reset();
    EXPECT_EQ(m_editor.display(), nullptr);
}

TEST_F(WaveformViewTest, RegionEdgesAndCursorLandOnTheirColumns) {
    IRegions& regions = m_editor;
    regions.AddRegion(8000, 16000);  // columns 80..240
    regions.AddRegion(24000, 16000); // columns 240..400
    regions.AddRegion(52000, 8000);  // columns 520..600
    m_editor.SetPosition(30000);     // column 300
    m_view->SetDisplayOptionB(0);
    m_view->Poll();
    const QImage image = Render();
    const int y = QuietRow();
    auto at = [&](int x) { return image.pixel(x, y); };

    const QRgb background = colors::kBackground;
    // The band colours are sampled from the picture, in columns well inside the first two regions
    // and away from the cursor at 300. The table then checks the third region against the first
    // one's colour.
    const QRgb band1 = at(160);
    const QRgb band2 = at(350);
    EXPECT_NE(band1, band2);
    EXPECT_GT(qBlue(band1), qRed(band1)) << "odd regions are tinted blue";
    EXPECT_GT(qRed(band2), qBlue(band2)) << "even regions are tinted amber";

    // What each column shows; a region's first column is its mark line, neither the background
    // nor the region's band.
    struct Column {
        int x;
        QRgb colour;
        bool shown; ///< false: the column must not show colour
    };
    // Region ends are exclusive: the second region ends at frame 24000 + 16000 = 40000, so column
    // 399 still has its band and column 400 is background. A mark column appears twice, once for
    // each colour it must not have.
    const Column columns[] = {
        {79, background, true},   {80, band1, false},
        {80, background, false},  {81, band1, true},
        {239, band1, true},       {240, band2, false},
        {240, background, false}, {241, band2, true},
        {299, band2, true},       {300, colors::kCursorWave, true},
        {301, band2, true},       {399, band2, true},
        {400, background, true},  {519, background, true},
        {520, background, false}, {520, band1, false},
        {560, band1, true},       {599, band1, true},
        {600, background, true},
    };
    for (const Column& c : columns) {
        EXPECT_EQ(at(c.x) == c.colour, c.shown) << "column " << c.x << ", colour " << std::hex << c.colour;
    }
}

TEST_F(WaveformViewTest, SelectionShowsOnlyInSelectionMode) {
    m_editor.SetSelStart(10000);
    m_editor.SetSelEnd(20000);
    m_view->Poll();
    // Column 150 is frame 15000, the middle of the selection, yet it stays plain while selection
    // mode is off.
    EXPECT_EQ(Render().pixel(150, QuietRow()), colors::kBackground);

    m_editor.SetSelectionMode(true);
    m_view->Poll();
    const QImage image = Render();
    EXPECT_GT(qGray(image.pixel(150, QuietRow())), qGray(colors::kBackground));
    // The selection covers columns 100 to 199: frame 20000 is its exclusive end, so column 200 is
    // already outside.
    EXPECT_EQ(image.pixel(99, QuietRow()), colors::kBackground);
    EXPECT_EQ(image.pixel(200, QuietRow()), colors::kBackground);
}

TEST_F(WaveformViewTest, ClickMovesTheCursorAndRaisesEvent2) {
    Click(QEvent::MouseButtonPress, 250);
    EXPECT_EQ(m_editor.GetPosition(), 25000u);
    ASSERT_EQ(m_editor.events.size(), 1u);
    EXPECT_EQ(m_editor.events[0], std::make_pair(EditorEvent::SelectSentence, 0));

    m_view->ZoomIn();
    m_view->ZoomIn();
    // Two zooms leave 20000 frames, 25 per column, so column 400 lies 10000 frames after the first
    // visible one. Taking that first frame from the view keeps the test independent of where the
    // zoom was anchored.
    const uint64_t expected = m_view->View().First() + 400 * m_view->View().Visible() / kWidth;
    Click(QEvent::MouseButtonPress, 400);
    EXPECT_EQ(m_editor.GetPosition(), expected);
    EXPECT_EQ(Render().pixel(400, QuietRow()), colors::kCursorWave);

    // The right button neither moves the cursor nor raises an event; the two events are those of
    // the left clicks.
    Click(QEvent::MouseButtonPress, 100, Qt::RightButton);
    EXPECT_EQ(m_editor.GetPosition(), expected);
    EXPECT_EQ(m_editor.events.size(), 2u);
}

TEST_F(WaveformViewTest, DoubleClickAndTheActionRaiseEvent1) {
    // Qt delivers the second press of a double click as a MouseButtonDblClick, so the sequence
    // holds just one plain press. That gives one SelectSentence followed by one InsertMark, and
    // the releases add nothing.
    Click(QEvent::MouseButtonPress, 500);
    Click(QEvent::MouseButtonRelease, 500);
    Click(QEvent::MouseButtonDblClick, 500);
    Click(QEvent::MouseButtonRelease, 500);
    const std::vector<std::pair<int, int>> expected{{EditorEvent::SelectSentence, 0},
                                                    {EditorEvent::InsertMark, 0}};
    EXPECT_EQ(m_editor.events, expected);
    EXPECT_EQ(m_editor.GetPosition(), 50000u);

    m_editor.events.clear();
    EXPECT_EQ(m_view->InsertMarkAction()->text(), QStringLiteral("插入断点"));
    m_view->InsertMarkAction()->trigger();
    ASSERT_EQ(m_editor.events.size(), 1u);
    EXPECT_EQ(m_editor.events[0].first, EditorEvent::InsertMark);
}

TEST_F(WaveformViewTest, ZoomFromTheEditorKeepsTheCursorFrameInPlace) {
    m_editor.SetPosition(60000);
    m_view->Poll();
    const int64_t column = m_view->View().XOf(60000);

    // Halving to 40000 frames makes a column 50 frames wide, so keeping frame 60000 in column 600
    // means starting near 60000 - 600 * 50 = 30000.
    m_editor.ZoomIn();
    EXPECT_EQ(m_view->View().Visible(), kFrames / 2);
    EXPECT_NEAR(m_view->View().XOf(60000), column, 1);
    m_editor.ZoomIn();
    EXPECT_EQ(m_view->View().Visible(), kFrames / 4);
    const int64_t x = m_view->View().XOf(60000);
    EXPECT_NEAR(x, column, 1);
    EXPECT_EQ(Render().pixel(static_cast<int>(x), QuietRow()), colors::kCursorWave);

    // One more step out than in: the last has nothing left to widen and must leave the whole
    // content in view.
    m_editor.ZoomOut();
    m_editor.ZoomOut();
    m_editor.ZoomOut();
    EXPECT_EQ(m_view->View().First(), 0u);
    EXPECT_EQ(m_view->View().Visible(), kFrames);
}

TEST_F(WaveformViewTest, PagesAlongWithTheCursorAndFollowsTheScrollBar) {
    m_view->ZoomIn();
    m_view->ZoomIn();
    m_view->ZoomIn(); // 10000 frames from 0
    ASSERT_EQ(m_view->View().First(), 0u);
    auto* bar = m_view->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);

    m_editor.SetPosition(15000); // as playback moves it
    m_view->Poll();
    EXPECT_EQ(m_view->View().First(), 15000u);
    EXPECT_EQ(bar->value(), 15000);
    // The bar counts in frames and its value is the first visible one, so its maximum is the start
    // of the last page, 80000 - 10000 = 70000.
    EXPECT_EQ(bar->maximum(), static_cast<int>(kFrames - 10000));

    bar->setValue(40000);
    EXPECT_EQ(m_view->View().First(), 40000u);
    m_view->Poll(); // a cursor that did not move does not pull the view back
    EXPECT_EQ(m_view->View().First(), 40000u);
}

TEST_F(WaveformViewTest, NewContentIsShownWhole) {
    m_view->ZoomIn();
    m_editor.Load(std::vector<int16_t>(kFrames * 2, 0));
    // No Poll is needed: loading alone makes the view drop its zoom and take the new length.
    EXPECT_EQ(m_view->View().First(), 0u);
    EXPECT_EQ(m_view->View().Visible(), kFrames * 2);
}

// Rows of the wave colour in column x: {top, bottom}, or {-1, -1}.
std::pair<int, int> WaveRows(const QImage& image, int x, const QRect& area) {
    // Only the outermost matching rows are kept, so a gap within the wave goes unnoticed. A single
    // matching row gives top equal to bottom.
    int top = -1;
    int bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (image.pixel(x, y) == colors::kWave) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return {top, bottom};
}

TEST_F(WaveformViewTest, PeaksHaveTheSameExtentAtEveryZoomAndDoNotSmear) {
    // A ±16000 square burst in [40000, 48000), silence elsewhere.
    std::vector<int16_t> samples(kFrames, 0);
    for (uint64_t f = 40000; f < 48000; ++f) {
        // Two frames up, two frames down: any three neighbouring frames hold both signs, so even a
        // column of 6 frames shows the full extent.
        samples[f] = (f / 2) % 2 == 0 ? 16000 : -16000;
    }
    m_editor.Load(samples);
    m_editor.SetPosition(44000);
    m_view->Poll();
    const QRect area = m_view->WaveArea();
    const int halfHeight = area.height() / 2;
    const int centre = area.top() + halfHeight;
    // Full scale is 32768, so the burst reaches a little under half of the half height; a half
    // height of 80 rows would give 39.
    const int reach = 16000 * halfHeight / 32768;

    // 100, 50, 25, 12 and 6 frames per column: the pyramid, then the samples themselves.
    for (int zoom = 0; zoom < 5; ++zoom) {
        const QImage image = Render();
        // Three columns right of the cursor, whose line would cover the wave, and still inside the
        // burst: at the widest zoom that is 300 frames past 44000, well short of 48000.
        const int burst = static_cast<int>(m_view->View().XOf(44000)) + 3;
        const auto [top, bottom] = WaveRows(image, burst, area);
        EXPECT_NEAR(top, centre - reach, 2) << "zoom " << zoom;
        EXPECT_NEAR(bottom, centre + reach, 2) << "zoom " << zoom;
        // Two columns before the burst, so rounding cannot touch it. Zooming in eventually pushes
        // this column off the left edge, and then there is nothing to compare.
        const int before = static_cast<int>(m_view->View().XOf(40000)) - 2;
        if (before >= 0) {
            const auto [quietTop, quietBottom] = WaveRows(image, before, area);
            EXPECT_EQ(quietTop, quietBottom) << "silence is a flat line, zoom " << zoom;
        }
        m_view->ZoomIn();
    }
}

// The row of a spectrum column with the most energy, and that energy (the sum of its colour).
struct Hottest {
    int row = -1;
    // Below any real sum, so even a black pixel replaces it. On equal heat the upper row wins, as
    // later rows must be strictly hotter.
    int heat = -1;
};
Hottest HottestIn(const QImage& image, const QRect& area, int x) {
    Hottest hottest;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb p = image.pixel(x, y);
        const int heat = qRed(p) + qGreen(p) + qBlue(p);
        if (heat > hottest.heat) {
            hottest = {y, heat};
        }
    }
    return hottest;
}
int HottestRow(const QImage& image, const QRect& area, int x) {
    return HottestIn(image, area, x).row;
}

TEST_F(WaveformViewTest, SpectrumPutsAToneAtItsFrequencyRow) {
    m_editor.Load(echoloop::test::Sine({1000.0}, kRate, double(kFrames) / kRate, 10000 / 32767.0));
    m_editor.SetVisualization(1);
    EXPECT_EQ(m_view->Visualization(), 1);
    const QImage image = SettledRender();
    const QRect area = m_view->WaveArea();
    const int x = 400;
    const auto [hottest, best] = HottestIn(image, area, x);
    // 1000 Hz is a quarter of the way up to the 4000 Hz Nyquist frequency.
    const int expected = area.bottom() - area.height() / 4;
    EXPECT_NEAR(hottest, expected, 2);
    // The three channels add up to at most 765, so more than 600 demands a colour close to the
    // bright end.
    EXPECT_GT(best, 3 * 200);
    const QRgb far = image.pixel(x, area.top() + 2);
    EXPECT_LT(qRed(far) + qGreen(far) + qBlue(far), 60) << "no energy near Nyquist";
}

// A zoom paints at once with what is there and asks the worker for the rest; when the columns
// arrive the control repaints by itself, with no paint asked from outside.
TEST_F(WaveformViewTest, SpectrumFillsInByItselfAfterAZoom) {
    m_editor.Load(echoloop::test::Sine({1000.0}, kRate, double(kFrames) / kRate, 10000 / 32767.0));
    m_editor.SetVisualization(1);
    const QImage whole = SettledRender();
    m_view->ZoomIn();
    const QImage early = Render();
    EXPECT_GT(m_view->SpectrumColumnsMissing(), 0) << "the paint did not wait for the worker";
    // Unlike SettledRender, this condition only reads the count. Rendering here would supply the
    // very paint that the view has to schedule for itself.
    EXPECT_TRUE(echoloop::test::PumpEventsUntil([&] { return m_view->SpectrumColumnsMissing() == 0; }));
    // A steady tone: before and after its columns arrive, every column puts it on the same row as
    // the whole picture did (before: the old picture stretched).
    const QRect area = m_view->WaveArea();
    const QImage late = Render();
    const int row = HottestRow(whole, area, area.width() / 2);
    for (int x = 20; x < area.width() - 20; x += 20) {
        // Exact equality holds for the placeholder too, since stretching the old picture in time
        // moves nothing up or down.
        EXPECT_EQ(HottestRow(early, area, x), row) << "placeholder column " << x;
        EXPECT_EQ(HottestRow(late, area, x), row) << "column " << x;
    }
}

TEST_F(WaveformViewTest, OptionsShowOrHideTheRulerAndTheNumbers) {
    m_view->SetDisplayOptionA(1);
    EXPECT_EQ(m_view->WaveArea().top(), TimeRuler::kHeight);
    m_view->SetDisplayOptionA(0);
    EXPECT_EQ(m_view->WaveArea().top(), 0);

    IRegions& regions = m_editor;
    regions.AddRegion(10000, 20000);
    auto brightNearTop = [&] {
        const QImage image = Render();
        const QRect area = m_view->WaveArea();
        int count = 0;
        for (int y = area.top(); y < area.top() + 16; ++y) {
            // The region starts at column 100; searching from 105 skips its mark line, and the top
            // 16 rows are where its number is drawn.
            for (int x = 105; x < 140; ++x) {
                count += qGray(image.pixel(x, y)) > 180 ? 1 : 0;
            }
        }
        return count;
    };
    m_view->SetDisplayOptionB(1);
    m_view->Poll();
    EXPECT_GT(brightNearTop(), 3);
    m_view->SetDisplayOptionB(0);
    // The same search finds nothing once the numbers are off, which shows that band and background
    // stay under the brightness limit.
    EXPECT_EQ(brightNearTop(), 0);
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    // Returning false lets the event go on to the widget, so counting does not suppress the paint.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST_F(WaveformViewTest, BeginEndUpdateHoldsRepaintsUntilTheOutermostEnd) {
    // Drains the paints left over from showing the widget before the counter is installed.
    QCoreApplication::processEvents();
    PaintCounter counter;
    m_view->installEventFilter(&counter);

    m_editor.BeginUpdate();
    m_editor.BeginUpdate();
    m_editor.SetPosition(1234);
    m_view->Poll();
    m_view->ContentChanged();
    QCoreApplication::processEvents();
    m_editor.EndUpdate();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    m_editor.EndUpdate();
    QCoreApplication::processEvents();
    // The held changes are merged into one paint, not replayed one by one.
    EXPECT_EQ(counter.paints, 1);
    m_view->removeEventFilter(&counter);
}

} // namespace
} // namespace echoloop::display

namespace echoloop::display {
namespace {

TEST(WaveformViewUnshown, PaintsAtItsSizeBeforeEverBeingShown) {
    echoloop::test::EnsureQtApp();
    FakeEditor editor(kRate, 2);
    std::vector<int16_t> samples(kFrames * 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Scatters values over -15000 to 14999, which fits int16_t: index 1 gives 7919 - 15000 =
        // -7081, index 2 gives 838.
        samples[i] = static_cast<int16_t>((i * 7919) % 30000 - 15000);
    }
    editor.Load(samples);
    // Frame 20000 of 80000 falls at a quarter of the 300 columns, which is the column 75 probed
    // below.
    editor.SetPosition(kFrames / 4);
    // Heights from roomy down to less than the ruler and the scroll bar take.
    for (int height : {120, 40, 20, 1}) {
        WaveformView view(editor);
        // Without this the view's own minimum size would override the small heights, and the check
        // after the resize would fail.
        view.setMinimumSize(0, 0);
        view.resize(300, height);
        ASSERT_EQ(view.height(), height);
        QImage image(view.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        view.PaintTo(painter);
        painter.end();
        EXPECT_EQ(view.View().Width(), 300) << height;
        const QRect area = view.WaveArea();
        // At the smallest heights the drawing area can extend past the image, where no pixel may
        // be read.
        if (area.bottom() < height) {
            EXPECT_EQ(image.pixel(75, area.top()), colors::kCursorWave) << height;
        }
    }
}

} // namespace
} // namespace echoloop::display
