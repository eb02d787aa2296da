/*
 * Paints a sentence and a learner's take over each other as level and pitch curves, with the
 * scores in a column beside them. Show keeps a copy of the comparison, and both the painting and
 * the accessible texts are made from that copy, so a repaint needs nothing from the caller. The
 * accessible texts are stored when they are made and have to be renewed whenever the comparison or
 * the language changes; the painted texts are translated afresh at each paint.
 */
#include "recording/ComparePanel.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "analysis/core/AnalysisFrames.h"

namespace echoloop::recording {

using analysis::ComparisonOutcome;
using analysis::DepartureKind;

namespace {

constexpr float kFloorDb = -60.0f;  // quieter than this draws as silence
constexpr float kPitchSpan = 12.0f; // semitones above and below each speaker's median shown
constexpr int kScoresWidth = 150;   // the scores' column on the right
const QColor kSentenceColour(40, 110, 200);
const QColor kTakeColour(220, 110, 30);

QString KindText(DepartureKind kind) {
    switch (kind) {
    case DepartureKind::Missing:
        return ComparePanel::tr("漏说");
    case DepartureKind::Timing:
        return ComparePanel::tr("快慢不匀");
    case DepartureKind::Intonation:
        return ComparePanel::tr("语调不同");
    case DepartureKind::Sound:
        // Sound shares the return below the switch, which also answers for a value outside the
        // enum.
        break;
    }
    return ComparePanel::tr("发音不同");
}

QString Seconds(double ms) {
    // One decimal is kept: 1840 ms reads "1.8".
    return QString::number(ms / 1000.0, 'f', 1);
}

// One curve per frame: y of each frame, NaN where it has none, drawn as separate runs.
template <class ToY>
void DrawRuns(QPainter& painter, const std::vector<float>& values, const QRectF& area, ToY toY) {
    if (values.empty()) {
        return;
    }
    // The values share the width equally, whatever their number: 200 values across 400 pixels lie
    // 2 pixels apart. The 0.5 below puts each point in the middle of its frame, so the first is
    // drawn at 1 pixel.
    const double step = area.width() / static_cast<double>(values.size());
    QPainterPath path;
    bool open = false;
    for (size_t k = 0; k < values.size(); ++k) {
        if (std::isnan(values[k])) {
            // A NaN ends the run, so the next real value starts with moveTo and no line bridges
            // the gap.
            open = false;
            continue;
        }
        const QPointF point(area.left() + (k + 0.5) * step, toY(values[k]));
        if (open) {
            path.lineTo(point);
        } else {
            path.moveTo(point);
            open = true;
        }
    }
    painter.drawPath(path);
}

} // namespace

ComparePanel::ComparePanel(QWidget* parent) : QWidget(parent) {
    setObjectName("comparePanel");
    // Neither a click nor Tab moves the keyboard focus here.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    // Gives the panel its accessible texts from the default comparison, before the first Show.
    Retell();
}

void ComparePanel::Show(const analysis::TakeComparison& comparison) {
    m_comparison = comparison;
    Retell();
    update();
}

QString ComparePanel::ScoresText(const analysis::TakeComparison& c) {
    const analysis::TakeScores& s = c.scores;
    return tr("跟读对比：总分 %1，完整度 %2，节奏 %3，语调 %4")
        .arg(s.overall)
        .arg(s.completeness)
        .arg(s.timing)
        .arg(s.intonation);
}

QString ComparePanel::WorstText(const analysis::TakeComparison& c) {
    // The outcome comes first: an empty worst list means "nothing departs clearly" only when
    // speech was found on both sides.
    switch (c.outcome) {
    case ComparisonOutcome::NoSpeechInSentence:
        return tr("句子里没有语音，无从对比。");
    case ComparisonOutcome::NoSpeechInTake:
        return tr("录音里没有听到说话。");
    case ComparisonOutcome::Compared:
        break;
    }
    if (c.worst.empty()) {
        return tr("没有明显偏离句子的地方。");
    }
    // The text calls this stretch the largest departure, so it relies on worst having that one at
    // its front.
    const analysis::DepartingStretch& w = c.worst.front();
    return tr("偏离最大处：句子 %1 至 %2 秒（录音 %3 至 %4 秒），%5。")
        .arg(Seconds(w.sentence.beginMs), Seconds(w.sentence.endMs), Seconds(w.take.beginMs),
             Seconds(w.take.endMs), KindText(w.kind));
}

// Must run after each change of m_comparison, or a screen reader goes on telling the previous one.
void ComparePanel::Retell() {
    setAccessibleName(ScoresText(m_comparison));
    setAccessibleDescription(WorstText(m_comparison));
}

void ComparePanel::changeEvent(QEvent* event) {
    // The accessible texts were translated when they were set, so they are made again; for the
    // painted ones a repaint is enough.
    if (event->type() == QEvent::LanguageChange) {
        Retell();
        update();
    }
    QWidget::changeEvent(event);
}

void ComparePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF all = rect().adjusted(4, 4, -4, -4);
    // A panel 500 pixels wide leaves 492 inside the margins and 342 for the plot. The lower bound
    // of 10 keeps the width positive when the panel is narrower than the scores' column.
    const QRectF plot(all.left(), all.top(), std::max(10.0, all.width() - kScoresWidth), all.height());
    const QRectF levels(plot.left(), plot.top(), plot.width(), plot.height() * 0.45);
    // Pitch takes what the levels' 45% leaves, less a gap of 4 pixels.
    const QRectF pitch(plot.left(), levels.bottom() + 4, plot.width(), plot.bottom() - levels.bottom() - 4);
    const analysis::TakeComparison& c = m_comparison;

    // The worst stretches shaded across both halves, on the sentence's timeline.
    const double frames = static_cast<double>(c.sentenceLevelsDb.size());
    // Before the first Show there are no frames, and the division by msWidth below would be by
    // zero.
    if (frames > 0) {
        // The time the full plot width stands for. A stretch beginning at a quarter of it is
        // shaded from a quarter of the width.
        const double msWidth = frames * analysis::kFrameMs;
        for (const analysis::DepartingStretch& w : c.worst) {
            const double x0 = plot.left() + plot.width() * w.sentence.beginMs / msWidth;
            const double x1 = plot.left() + plot.width() * w.sentence.endMs / msWidth;
            // At least one pixel wide, so a very short stretch still shows.
            painter.fillRect(QRectF(x0, plot.top(), std::max(1.0, x1 - x0), plot.height()),
                             QColor(230, 60, 60, 50));
        }
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(levels);
    painter.drawRect(pitch);
    // The middle line is 0 semitones, each speaker's own median, as pitchY(0) gives a share of
    // 0.5.
    painter.drawLine(QPointF(pitch.left(), pitch.center().y()), QPointF(pitch.right(), pitch.center().y()));

    // Maps kFloorDb to the bottom edge and 0 dB to the top: -30 dB gives 30 / 60, half the height.
    // Values beyond either end are held at the edge.
    const auto levelY = [&](float db) {
        const float share = std::clamp((db - kFloorDb) / -kFloorDb, 0.0f, 1.0f);
        return levels.bottom() - share * levels.height();
    };
    // Maps -12 to +12 semitones onto the height: +6 gives 18 / 24, three quarters of the way up.
    const auto pitchY = [&](float semitones) {
        const float share = std::clamp((semitones + kPitchSpan) / (2 * kPitchSpan), 0.0f, 1.0f);
        return pitch.bottom() - share * pitch.height();
    };
    painter.setPen(QPen(kSentenceColour, 1.5));
    DrawRuns(painter, c.sentenceLevelsDb, levels, levelY);
    DrawRuns(painter, c.sentencePitch, pitch, pitchY);
    // The take is drawn second and so lies over the sentence where the curves meet.
    painter.setPen(QPen(kTakeColour, 1.5));
    DrawRuns(painter, c.takeLevelsDb, levels, levelY);
    DrawRuns(painter, c.takePitch, pitch, pitchY);

    const QRectF text(plot.right() + 8, all.top(), all.right() - plot.right() - 8, all.height());
    painter.setPen(palette().color(QPalette::WindowText));
    const analysis::TakeScores& s = c.scores;
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     tr("总分 %1\n完整度 %2\n节奏 %3\n语调 %4\n蓝：句子  橙：录音")
                         .arg(s.overall)
                         .arg(s.completeness)
                         .arg(s.timing)
                         .arg(s.intonation));
}

} // namespace echoloop::recording
