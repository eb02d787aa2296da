// Checking a dictation: what the learner types is kept apart from the sentences' texts, compared
// with them, and the sentences with mistakes can be repeated on their own.
#include <algorithm>

#include <QCoreApplication>
#include <QMenu>

#include "engine/ISelection.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "player/IFrameHost.h"
#include "player/IPrompts.h"
#include "player/core/CommandIds.h"
#include "subtitles/CDictationList.h"
#include "subtitles/DictationRowText.h"

namespace Cmd = echoloop::player::Cmd;
using echoloop::subtitles::CheckDictation;
using echoloop::subtitles::DictationCheck;
using echoloop::subtitles::DictationSheet;
using echoloop::subtitles::DictationTokens;
using echoloop::subtitles::LessonScore;

namespace {
QString SentenceNumbers(const QVector<int>& sentences) {
    QStringList numbers;
    for (const int s : sentences) {
        numbers << QString::number(s);
    }
    return numbers.join(QCoreApplication::translate("DictationCheck", "、"));
}
} // namespace

// Sentences run from 1 to m_markCount - 1, so a count of 2 means a single sentence and is not
// enough. One line with words to compare suffices; the other sentences may be without text.
bool CRizeDUZuzerIvazidView::DictationCheckAvailable() const {
    if (!m_dictationCheck || !m_fileLoaded || m_markCount <= 2) {
        return false;
    }
    return std::any_of(m_lyrics.begin(), m_lyrics.end(),
                       [](const CLyric& line) { return !DictationTokens(line.m_text).isEmpty(); });
}

void CRizeDUZuzerIvazidView::OnDictationCheckToggle() {
    // Only entering is guarded. Leaving must work even when the file or its texts have gone since.
    if (!m_dictationChecking && !DictationCheckAvailable()) {
        if (m_dictationCheck && m_services.frame) {
            m_services.frame->ShowStatusMessage(QCoreApplication::translate(
                "DictationCheck", "检查听写要对照句子的文本：这段录音的句子还没有文本。"));
        }
        return;
    }
    // The row being typed into keeps its text where it belongs before the rows change meaning.
    EndRowEdit();
    // Taken before anything changes, because the flag itself flips further down and the later
    // steps still need to know the direction.
    const bool entering = !m_dictationChecking;
    if (entering && !m_dictationMode) {
        // Checking needs the list, so dictation is switched on first, while the checking flag is
        // still off. The second EndRowEdit closes any row opened by the toggle, before the rows
        // change mode.
        ToggleDictation(true, true, true);
        EndRowEdit();
    }
    if (m_lyricList) {
        m_lyricList->SetCheckMode(entering);
    }
    m_dictationChecking = entering ? 1 : 0;
    if (entering) {
        // The bar would show the very sentence being tested. The flag remembers that it was hidden
        // here, so a bar that was already off is not switched on at the end.
        if (m_subtitleBar) {
            ToggleSubtitleBar();
            m_barHiddenForCheck = 1;
        }
    } else {
        SaveDictationSheet();
        m_replayList.clear();
        // If the learner has switched the bar back on meanwhile, another toggle would hide it, so
        // its present state is tested too.
        if (m_barHiddenForCheck && !m_subtitleBar) {
            ToggleSubtitleBar();
        }
        m_barHiddenForCheck = 0;
        if (m_services.frame) {
            m_services.frame->ShowDictationScore(QString());
        }
    }
    // Comes after the mode flag has changed, so the rows are filled for the new mode.
    RefillDictationRows();
    FollowSentenceInList(0);
}

// Goes through the toggle, so the sheet is saved and the bar restored as when the learner switches
// it off; does nothing when no check is running.
void CRizeDUZuzerIvazidView::EndDictationCheck() {
    if (m_dictationChecking) {
        OnDictationCheckToggle();
    }
}

// Takes a kept row into the sheet, saves it and redoes the checks, all only when the text really
// changed. During a replay, a row now without mistakes leaves the list: from 3 and 7, correcting 3
// leaves 7, and correcting 7 empties the list and brings the message. The frame is tested last in
// that condition, so the row is removed even without one.
void CRizeDUZuzerIvazidView::OnDictationTyped(int row, const QString& text, bool changed) {
    if (row < 1 || !changed || !m_dictationSheet.SetLine(row, text)) {
        return;
    }
    m_dictationSheet.PadTo(int(m_lyrics.size()));
    SaveDictationSheet();
    ShowDictationChecks();
    // A sentence put right leaves the mistakes being replayed; with none left, all are repeated.
    if (!m_replayList.isEmpty() && CheckOfSentence(row).Mistakes() == 0 && m_replayList.removeOne(row) &&
        m_replayList.isEmpty() && m_services.frame) {
        m_services.frame->ShowStatusMessage(
            QCoreApplication::translate("DictationCheck", "错句都已改对：复读所有句子。"));
    }
}

// Sentences count from 1 and m_lyrics from 0, hence the - 1. A sentence out of range, with nothing
// typed or without words to compare gives a default check, which callers sort out with Scored(). A
// row left blank is therefore not counted as all missed.
DictationCheck CRizeDUZuzerIvazidView::CheckOfSentence(int sentence) const {
    const QString typed = m_dictationSheet.Line(sentence);
    if (sentence < 1 || sentence > m_lyrics.size() || typed.trimmed().isEmpty() ||
        DictationTokens(m_lyrics[sentence - 1].m_text).isEmpty()) {
        return {};
    }
    return CheckDictation(m_lyrics[sentence - 1].m_text, typed);
}

QVector<int> CRizeDUZuzerIvazidView::SentencesWithMistakes() const {
    QVector<int> sentences;
    // Bounded by both the marks and the texts: with a mark count of 5 and 3 texts it looks at
    // sentences 1 to 3, with 6 texts at 1 to 4. The result is in ascending order.
    for (int s = 1; s < m_markCount && s <= m_lyrics.size(); ++s) {
        const DictationCheck check = CheckOfSentence(s);
        if (check.Scored() && check.Mistakes() > 0) {
            sentences.append(s);
        }
    }
    return sentences;
}

// Checks the whole lesson anew each time, so the score never has to be corrected for an edited
// row.
void CRizeDUZuzerIvazidView::ShowDictationChecks() {
    if (!m_dictationChecking) {
        return;
    }
    LessonScore lesson;
    for (int s = 1; s <= m_lyrics.size(); ++s) {
        const DictationCheck check = CheckOfSentence(s);
        if (check.Scored()) {
            lesson.Add(check);
        }
        if (m_lyricList) {
            // Unscored rows are set as well, so a row whose text was deleted loses its former
            // check.
            m_lyricList->SetRowCheck(s, DictationRowCheck(check));
        }
    }
    if (m_lyricList) {
        // Done once after the loop, when each row's markup is in place and the widest one can be
        // known.
        m_lyricList->FitColumn();
    }
    if (m_services.frame) {
        m_services.frame->ShowDictationScore(LessonScoreText(lesson));
    }
}

void CRizeDUZuzerIvazidView::OnReplayMistakes() {
    if (!m_dictationChecking || !m_fileLoaded) {
        if (m_dictationCheck && m_services.frame) {
            m_services.frame->ShowStatusMessage(QCoreApplication::translate(
                "DictationCheck", "先用“检查听写”(Ctrl+J) 写下并检查听到的句子，再重放错句。"));
        }
        return;
    }
    // The command works as a switch: called again during a replay, it only drops the list. Repeat
    // mode stays as it is, even if the replay had turned it on.
    if (!m_replayList.isEmpty()) {
        m_replayList.clear();
        if (m_services.frame) {
            m_services.frame->ShowStatusMessage(
                QCoreApplication::translate("DictationCheck", "不再只重放错句：复读所有句子。"));
        }
        return;
    }
    // The row being typed into is checked first: it may be the one mistake left.
    EndRowEdit();
    // Asked for only after the row edit has ended, so the last typed text counts.
    const QVector<int> mistakes = SentencesWithMistakes();
    if (mistakes.isEmpty()) {
        if (m_services.frame) {
            m_services.frame->ShowStatusMessage(
                QCoreApplication::translate("DictationCheck", "没有错句可重放：检查过的句子都对了。"));
        }
        return;
    }
    // Set before the step below, which has to find the list in place to land on a mistake.
    m_replayList = mistakes;
    if (!m_repeatMode) {
        // Replaying needs repeat mode, so it is turned on if it was off, and the selection is told
        // as well.
        m_repeatMode = 1;
        m_selection->SetSelectionMode(true);
    }
    // Stepping on from "before sentence 1" lands on the first sentence with mistakes.
    m_sentence = 0;
    StepSentence(false);
    if (m_services.frame) {
        m_services.frame->ShowStatusMessage(
            QCoreApplication::translate("DictationCheck", "复读错句：第 %1 句（再按 Ctrl+E 复读所有句子）")
                .arg(SentenceNumbers(mistakes)));
    }
}

// The sheet's path is derived from m_marksPath, which must already name the new lesson. The replay
// list is dropped because its numbers belong to the sentences of the sheet before.
void CRizeDUZuzerIvazidView::LoadDictationSheet() {
    m_replayList.clear();
    m_dictationSheet.Load(DictationSheet::PathForMarks(m_marksPath));
}

// A failed save is only reported in the status bar, so typing is not interrupted by a question.
void CRizeDUZuzerIvazidView::SaveDictationSheet() {
    const auto outcome = m_dictationSheet.SaveIfChanged();
    if (!outcome.Written() && m_services.frame) {
        m_services.frame->ShowStatusMessage(
            QCoreApplication::translate("DictationCheck", "听写内容未能保存：%1").arg(outcome.reason));
    }
}

// Unlike the quiet save, this one asks after each failure and tries again until the save succeeds
// or the answer is no. A no lets the caller go on with the text unsaved. The prompts service must
// be set.
void CRizeDUZuzerIvazidView::SaveDictationSheetAsking() {
    auto outcome = m_dictationSheet.SaveIfChanged();
    while (!outcome.Written() &&
           m_services.prompts->AskYesNo(
               QCoreApplication::translate("DictationCheck", "听写内容没有保存。\n%1\n要再保存一次吗？")
                   .arg(outcome.reason))) {
        outcome = m_dictationSheet.SaveIfChanged();
    }
}

void CRizeDUZuzerIvazidView::OnDictationContextMenu(const QPoint& global) {
    if (!m_dictationCheck) {
        return; // switched off in the preferences: not offered
    }
    // Unlike the main menu, the list's own menu offers only what can be done now.
    QMenu menu(this);
    // The part after the tab is only shown as the shortcut beside the entry; it doesn't bind the
    // key.
    QAction* check = menu.addAction(QCoreApplication::translate("DictationCheck", "检查听写\tCtrl+J"));
    check->setCheckable(true);
    check->setChecked(m_dictationChecking != 0);
    // A running check can be switched off at any time; starting one needs sentences with text.
    check->setEnabled(m_dictationChecking != 0 || DictationCheckAvailable());
    QAction* replay = menu.addAction(QCoreApplication::translate("DictationCheck", "重放错句\tCtrl+E"));
    replay->setCheckable(true);
    replay->setChecked(!m_replayList.isEmpty());
    // Matches the test in OnReplayMistakes, which refuses when no check is running.
    replay->setEnabled(m_dictationChecking != 0);
    const QAction* chosen = menu.exec(global);
    // A dismissed menu returns null, which matches neither entry. A chosen one goes through
    // OnCommand instead of calling the handler directly.
    if (chosen == check) {
        OnCommand(Cmd::DictationCheck);
    } else if (chosen == replay) {
        OnCommand(Cmd::ReplayMistakes);
    }
}
