/*
 * Compares the learner's last take with the current sentence, shows the result in a panel under
 * the waveform and records the score. The command and the view's notice of a finished follow-read
 * take both lead to CompareLastTake, which fetches the two sounds from the view. The panel is made
 * at the first successful comparison and then reused. Showing or hiding it is followed by a new
 * layout of the view, and ChildrenPlaced then divides the waveform's area between the two.
 */
#include "recording/TakeCompareController.h"

#include <algorithm>
#include <stdexcept>

#include <QCoreApplication>

#include "analysis/core/TakeComparison.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/core/CommandIds.h"
#include "player/core/ViewLayout.h"
#include "recording/ComparePanel.h"
#include "resume/core/FileIdentity.h"
#include "resume/core/ResumeStore.h"

namespace echoloop::recording {

namespace {

constexpr int kPanelHeight = 150; // pixels, at most half the waveform's height

// An empty signal stands for "no sound", which CompareLastTake tests for. The check on channels
// also guards the division: 88200 values in 2 channels make 44100 frames.
analysis::MonoSignal Mono(const IPlayback::Sound& sound) {
    if (sound.channels <= 0 || sound.values.empty()) {
        return {};
    }
    return analysis::MonoFromInterleaved(sound.values.data(), sound.values.size() / sound.channels,
                                         sound.channels, sound.rate);
}

} // namespace

TakeCompareController::TakeCompareController(CRizeDUZuzerIvazidView& view) : m_view(view) {}

TakeCompareController::~TakeCompareController() = default; // the panel is the view's child

void TakeCompareController::RegisterCommands(CommandRegistry& commands) {
    namespace Cmd = player::Cmd;
    commands.Add(Cmd::CompareLastTake, {[this] { CompareLastTake(); }});
    commands.Add(Cmd::SentenceThenTake, {[this] { m_view.PlaySentenceThenTake(); }});
}

void TakeCompareController::TakeRecorded() {
    CompareLastTake();
}

void TakeCompareController::RecordingOpened() {
    // The panel compared a sentence of the recording that is gone.
    if (m_panel && !m_panel->isHidden()) {
        // Hidden before the layout, so that ChildrenPlaced passes it over and the waveform keeps
        // its full area.
        m_panel->hide();
        m_view.LayoutChildren();
    }
}

// Returns true once a comparison is shown. Each false return comes before the panel is touched, so
// an earlier comparison stays in view, and the reason goes to the status line.
bool TakeCompareController::CompareLastTake() {
    const analysis::MonoSignal sentence = Mono(m_view.SentenceSound());
    const analysis::MonoSignal take = Mono(m_view.LastTake());
    if (sentence.samples.empty()) {
        Tell(QCoreApplication::translate("TakeCompare", "没有打开录音，无从对比。"));
        return false;
    }
    if (take.samples.empty()) {
        Tell(QCoreApplication::translate("TakeCompare", "还没有录音：先跟读或录一遍再对比。"));
        return false;
    }
    analysis::TakeComparison comparison;
    try {
        comparison = analysis::CompareTake(sentence, take);
    } catch (const std::runtime_error&) {
        // CompareTake reports a sample rate it cannot analyse by throwing.
        Tell(QCoreApplication::translate("TakeCompare", "这个录音的采样率无法分析，不能对比。"));
        return false;
    }
    if (!m_panel) {
        // Owned by the view as its parent, hence no delete here.
        m_panel = new ComparePanel(&m_view);
    }
    m_panel->Show(comparison);
    // Shown before LayoutChildren below, because ChildrenPlaced skips a hidden panel.
    m_panel->show();
    // Without speech on either side the panel still tells why, but no score is recorded.
    if (comparison.outcome == analysis::ComparisonOutcome::Compared) {
        KeepScore(comparison.scores.overall);
    }
    m_view.LayoutChildren(); // the waveform makes room for it
    return true;
}

void TakeCompareController::ChildrenPlaced(const player::ViewLayout& layout) {
    if (!m_panel || m_panel->isHidden() || !m_view.m_display) {
        return;
    }
    // The panel takes the waveform's lower part, so both share the same width and timeline feel.
    QRect display = layout.display;
    // A waveform 400 pixels high gives up 150, one of 240 only 120.
    const int height = std::min(kPanelHeight, display.height() / 2);
    QRect panel = display;
    // QRect's bottom is top + height - 1, hence the + 1 and - 1: rows 0 to 399 split into 0 to 249
    // for the waveform and 250 to 399 for the panel.
    panel.setTop(display.bottom() - height + 1);
    display.setBottom(panel.top() - 1);
    m_view.m_display->setGeometry(display);
    m_panel->setGeometry(panel);
}

void TakeCompareController::KeepScore(int overall) {
    const QString memoryFile = m_view.m_services.resumeFile;
    const auto file = resume::IdentifyFile(m_view.LoadedRecording());
    // With no memory file set, or a recording that cannot be identified, there is nowhere to file
    // the score; the comparison stays on show.
    if (memoryFile.isEmpty() || !file) {
        return;
    }
    const int sentence = m_view.CurrentPlace().sentence;
    auto memory = resume::LoadResumeMemory(memoryFile);
    // Read before RecordScore, so that "best" and "last" in the message mean the earlier takes and
    // not this one.
    const auto before = memory.ScoresOf(*file, sentence);
    memory.RecordScore(*file, sentence, overall);
    const auto outcome = resume::SaveResumeMemory(memoryFile, memory);
    // If saving fails, the learner is told the reason in place of the score line.
    if (!outcome.Written()) {
        Tell(QCoreApplication::translate("TakeCompare", "没能记下这一遍的分数：%1").arg(outcome.reason));
        return;
    }
    Tell(before ? QCoreApplication::translate("TakeCompare",
                                              "第 %1 句：这一遍 %2 分，之前最好 %3 分，上一遍 %4 分")
                      .arg(sentence)
                      .arg(overall)
                      .arg(before->best)
                      .arg(before->last)
                : QCoreApplication::translate("TakeCompare", "第 %1 句：这一遍 %2 分（第一次记分）")
                      .arg(sentence)
                      .arg(overall));
}

void TakeCompareController::Tell(const QString& text) {
    // Without a frame the message is dropped.
    if (m_view.m_services.frame) {
        m_view.m_services.frame->ShowStatusMessage(text);
    }
}

} // namespace echoloop::recording
