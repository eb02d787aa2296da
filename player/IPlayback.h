#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QString>
#include <QVector>

#include "player/core/OpenRules.h"
#include "resume/core/ResumeDecision.h"
#include "subtitles/core/CLyric.h"

namespace echoloop::engine {
class SampleArray;
}

// What a feature may ask of the player: open a recording, start and stop, and read a little of
// its state. Features hold this instead of the player itself, so none reaches into another's state.
class IPlayback {
public:
    /// What the open recording holds, for a feature that writes it out.
    struct Content {
        QString path;
        QString title;      // from its tags, may be empty
        QString formatText; // as the status bar shows it
        int rate = 0;
        int channels = 0;
        const uint32_t* marks = nullptr; // sentence k is [marks[k-1], marks[k]); valid until they change
        int markCount = 0;
        QVector<CLyric> lyrics; // line k-1 holds sentence k's text
        int pausePercent = 0;   // the repeat settings
        int repeatTimes = 0;
        bool unicodeText = false; // texts are written as UTF-8
    };

    /// A stretch of sound: interleaved signed 16-bit frames.
    struct Sound {
        std::vector<int16_t> values;
        int rate = 0;
        int channels = 0;
    };

    virtual ~IPlayback() = default;

    /// Opens path; the origin decides what becomes of unsaved marks and of the playlist flag.
    virtual echoloop::player::OpenOutcome OpenRecording(const QString& path,
                                                        echoloop::player::OpenOrigin origin) = 0;
    /// Saves changed marks without asking; false when that failed (the learner was told) and the
    /// marks must stay in memory.
    virtual bool SaveMarksUnasked() = 0;
    /// Whether there are marks that were changed and not saved.
    virtual bool MarksUnsaved() const = 0;
    /// Plays from the cursor (the sentence in repeat mode).
    virtual void StartPlayback() = 0;
    /// Whatever plays stops for something that interrupts the learner (a timer ringing), and the
    /// status says so, as after the learner's own pause.
    virtual void PauseForInterruption() = 0;
    /// A dialog took the focus: a row being edited in the dictation list is no longer.
    virtual void ModalDialogClosed() = 0;
    /// The play/pause command.
    virtual void OnPlayPause() = 0;
    /// The stop command: back to the start of the recording or the sentence.
    virtual void OnStop() = 0;
    /// Selects the sentence the cursor is in as the repeat range.
    virtual void SelectCurrentSentence() = 0;

    virtual Content OpenContent() const = 0;
    /// A row being typed into in the dictation list is taken into the texts.
    virtual void CommitTypedText() = 0;
    /// The whole decoded recording, held in place while the returned array lives.
    virtual std::unique_ptr<echoloop::engine::SampleArray> WholeRecording() = 0;
    /// While held, commands, timers and the list's rows wait (a long job runs its own event loop).
    virtual void HoldCommands(bool held) = 0;
    /// The recorder is left empty in its recording format, as after any export.
    virtual void EmptyRecorder() = 0;

    /// Whether a recording is open.
    virtual bool FileLoaded() const = 0;
    /// The file instance 1 holds; empty when none.
    virtual QString LoadedRecording() const = 0;
    virtual bool RepeatMode() const = 0;
    /// The play state (a PlayState) of what the learner hears: the recording, or its slowed or
    /// sped-up copy.
    virtual int HeardPlayState() const = 0;
    /// The text of sentence (from 1); empty when it has none.
    virtual QString SentenceText(int sentence) const = 0;
    /// A file is decoding: instance 1 holds neither the old recording nor the new one.
    virtual bool Opening() const = 0;
    /// Where the learner is in the open recording.
    virtual echoloop::resume::PlayerPlace CurrentPlace() const = 0;
    /// The sentence the learner repeats (the current one; the whole recording when it has no
    /// sentences); empty when no recording is open.
    virtual Sound SentenceSound() = 0;
    /// The learner's last take as its replay plays it; empty when there is none.
    virtual Sound LastTake() = 0;
    /// Plays the current sentence and, as soon as it ends, the last take (to hear them side by side).
    virtual void PlaySentenceThenTake() = 0;
    /// Puts the learner back at place (sentence, speed and mode, or the cursor); nothing plays.
    virtual void ReturnTo(const echoloop::resume::ResumePlace& place) = 0;
};
