#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

#include "engine/IEditor.h"
#include "engine/file/AtomicFile.h"
#include "marks/core/MarkList.h"
#include "player/CommandRegistry.h"
#include "player/ICommandTarget.h"
#include "player/IPlayback.h"
#include "player/IPlayerEvents.h"
#include "player/IPlaylist.h"
#include "player/IViewTimers.h"
#include "player/ViewServices.h"
#include "player/core/OpenRules.h"
#include "player/core/PlayState.h"
#include "subtitles/core/CLyric.h"
#include "subtitles/core/DictationCheck.h"
#include "subtitles/core/DictationSheet.h"
#include "subtitles/core/StyleBlobs.h"

class QProgressBar;
class QSlider;
class CEditorCallback;
class CIterateDialog;
class CDialogSilence;
class CSubtitleBar;
class CDictationList;
class OpenProgress;
struct IntKey;
namespace echoloop::marks {
struct MarkEdit;
struct MarkEditContext;
} // namespace echoloop::marks
namespace echoloop::player {
struct TickDecision;
struct TickState;
} // namespace echoloop::player

// The one window in which the program works: it owns the three engine instances, all player
// state, the mark list with its companions, and the dialogs that carry settings. The feature
// folders implement its operations (marks/, recording/, subtitles/); this header is the one list
// of its state.
class CRizeDUZuzerIvazidView : public QWidget, public ICommandTarget, public IPlayback {
    Q_OBJECT

public:
    // A follow-read take's first frames hold the prompt's tail and the learner's breath: replay and
    // comparison start after them.
    static constexpr uint32_t kTakeLeadIn = 500;

    explicit CRizeDUZuzerIvazidView(const ViewServices& services, QWidget* parent = nullptr);
    ~CRizeDUZuzerIvazidView() override;

    /// Creates the engine instances and child controls and reads every setting. Once, GUI thread.
    void OnInitialUpdate();
    /// Stops everything, asks to save changed marks and writes the exit settings. Once.
    void OnDestroy();
    /// The file named on the command line, relative to the current folder; opened on the first tick.
    void SetStartFile(const QString& path);
    /// The one way a recording is opened. The origin decides what becomes of the open recording's
    /// unsaved marks (asked, or saved unasked) and of the playlist flag; a failure was told.
    echoloop::player::OpenOutcome OpenRecording(const QString& path,
                                                echoloop::player::OpenOrigin origin) override;
    /// Recent-file command: opens path as the learner's choice from the recent files.
    void OpenRecentFile(const QString& path);
    /// Places the engine control, progress bar, slider and subtitle area.
    void LayoutChildren();

    // ICommandTarget: the ids in Commands()
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandUi& ui) override;
    /// The commands the player answers; the features register theirs here when the player is
    /// assembled.
    CommandRegistry& Commands() { return m_commands; }
    /// A preference switched from the menu: inverted and written at once.
    void TogglePreference(int& member, const IntKey& key);

    /// Every timer fire (a ViewTimer id) ends here.
    void OnTimer(int id);
    /// Engine events 1, 2, 6, 11, 12 (through CEditorCallback).
    void OnEditorEvent(int id, int arg);
    /// Volume slider moved (position 0-65535, top is loud).
    void OnVolumeSlider(int position);

    /// The playlist, installed when the player is assembled.
    IPlaylist& Playlist() { return *m_playlist; }
    void InstallPlaylist(std::unique_ptr<IPlaylist> playlist);

    // IPlayback (the rest are the commands below)
    bool FileLoaded() const override { return m_fileLoaded != 0; }
    QString LoadedRecording() const override { return m_loadedMediaPath; }
    bool RepeatMode() const override { return m_repeatMode != 0; }
    int HeardPlayState() const override { return m_speed == 100 ? m_playState : m_speedPlayState; }
    QString SentenceText(int sentence) const override {
        return sentence >= 1 && sentence <= m_lyrics.size() ? m_lyrics[sentence - 1].m_text : QString();
    }
    bool Opening() const override { return m_opening; }
    bool MarksUnsaved() const override { return m_marksDirty && m_markCount > 0; }
    void PauseForInterruption() override;
    void ModalDialogClosed() override { m_labelEditActive = 0; }
    Content OpenContent() const override;
    void CommitTypedText() override { EndRowEdit(); }
    std::unique_ptr<echoloop::engine::SampleArray> WholeRecording() override;
    void HoldCommands(bool held) override { m_exporting = held; }
    void EmptyRecorder() override;
    /// The installed feature of type T; null when none is.
    template <class T> T* Feature() const {
        for (const auto& feature : m_features) {
            if (auto* found = dynamic_cast<T*>(feature.get())) {
                return found;
            }
        }
        return nullptr;
    }
    echoloop::resume::PlayerPlace CurrentPlace() const override;
    Sound SentenceSound() override;
    Sound LastTake() override;
    void PlaySentenceThenTake() override;
    void ReturnTo(const echoloop::resume::ResumePlace& place) override;
    /// A feature that follows the player's events; the player owns it and tells it in install order.
    void InstallFeature(std::unique_ptr<IPlayerEvents> feature);
    /// The learner changed the preferences: the features that keep one of them hear it.
    void TellPreferences(const echoloop::app::Preferences& values);
    /// Saves modified marks without a question (moving on within the playlist); false when the
    /// save did not happen, so the marks must stay.
    bool SaveMarksUnasked() override;

    // --- play-state operations ---
    void StartPlayback() override;
    void StopPlayback();
    void PausePlayback();
    void ResumePlayback();

    // --- playback and repeat commands ---
    void OnPlayPause() override;
    void OnStop() override;
    void OnBackToSentenceStart();
    void OnRepeatToggle();
    void OnSpeedStep(bool faster);
    void OnRepeatSettings();
    void StepSentence(bool backward);
    void SelectCurrentSentence() override;
    void PlaySentenceAtSpeed(bool showStatus);
    /// Copies the current sentence into the speed player and stretches it to m_speed, unless that
    /// was done already; plays nothing.
    void StretchSentenceCopy();
    /// Plays the current sentence again: from instance 1 at speed 100, else stretched.
    void PlayAgain();

    // --- the tick ---
    void Tick();
    void FirstTickWork();

    // --- marks ---
    int FindSentence(uint32_t position) const;
    void MarksFromLyrics();
    void RebuildRegions();
    /// RebuildRegions in its two halves: delete every engine region / add one per sentence.
    void ClearRegions();
    void AddSentenceRegions();
    enum class MarksSave {
        Saved,
        NotSaved,      // failed or declined; the learner was told why or made the choice
        NothingToWrite // no recording is open
    };
    /// Writes the marks file. A failure is reported to the learner, who is offered another place
    /// when the recording's folder or marks file may not be written.
    MarksSave SaveMarks();
    bool SaveMarksElsewhere(const QByteArray& bytes, const QString& reason);
    void OnSaveMarks();
    /// Asks to save unsaved marks; false when the learner said Yes and the save did not happen:
    /// the caller then keeps the marks in memory instead of going on.
    bool PromptSaveMarks();
    void AutoSplit();
    void OnSplitSettings();
    void InsertMark();
    void DeleteMark();

    // --- opening ---
    /// Decodes m_mediaPath into instance 1 with progress; false (after a message unless
    /// cancelled) when it cannot be opened. Instance 1 is unchanged then.
    bool DecodeIntoEditor();
    void OnOpenFile();
    void ShowFileInfo();
    /// Takes the sentences and texts from the subtitles beside or inside m_mediaPath into
    /// m_lyrics; where they came from, or nothing when there are none.
    std::optional<QString> LyricsFromSubtitlesBeside();
    /// Counts the marks as unsaved and says in the status bar which subtitles gave them.
    void TellSubtitlesUsed(const QString& source);
    /// Replaces the marks and texts with those of a subtitle file the learner chooses, asking first
    /// when texts would be lost.
    void OnImportSubtitles();

    // --- recording ---
    void StartTake(bool withPrompt);
    void BeginRecording();
    void StopRecorder();
    /// Opens or closes the microphone as follow-read needs it, and shows which in the status bar.
    void SyncMicrophone();
    void ReplayTake();
    void RestoreRecorderVolume();
    void FinishFollowTake();
    void OnRecordToggle();
    void OnReplay();
    void OnFollowReadToggle();
    void OnRecordVolumeMode();
    void OnSaveTake();

    // --- subtitle bar and dictation list ---
    /// Opens the current sentence's row for editing, the caret at the end of its text; at the
    /// start with mode 0 in the split display.
    void FollowSentenceInList(int mode);
    void StartSubtitleTimer();
    void ToggleDictation(bool maximise, bool bar, bool repeat);
    void ToggleSubtitleBar();
    /// Timer 3: shows the current sentence's line and waits for that sentence's end.
    void SubtitleTick();
    /// The bar shows text from now on (m_subtitleText).
    void ShowSubtitle(const QString& text);
    /// The bar shows the current sentence's line, or nothing outside every sentence.
    void ShowSentenceInBar();
    /// The dictation list's rows again from the header and the lyric list, if the list exists.
    void RefillDictationRows();
    /// Ends an open row edit, its text kept in the lyric list.
    void EndRowEdit();
    // what the dictation list reports, by row
    void OnRowEditBegun(int row);
    void OnRowEdited(int row, const QString& text, bool changed);
    void OnRowEditEnded();
    void OnRowHot(int row);
    void OnRowActivated(int row);

    // --- checking a dictation ---
    /// Whether checking can begin: offered in the preferences, and some sentence has a text.
    bool DictationCheckAvailable() const;
    /// The checking mode on or off: the list then shows and keeps what the learner typed, apart
    /// from the sentences' texts, and shows each row's check.
    void OnDictationCheckToggle();
    /// Leaves the checking mode, if on.
    void EndDictationCheck();
    /// Repeat mode through the checked sentences with mistakes only; again: through all of them.
    void OnReplayMistakes();
    /// The typed lines of the recording being opened (beside m_marksPath).
    void LoadDictationSheet();
    /// Writes the typed lines if they changed; a failure is told in the status bar.
    void SaveDictationSheet();
    /// Writes the typed lines before they leave memory (another recording, the exit); while that
    /// fails the learner is asked, as for unsaved marks, until it is written or they decline.
    void SaveDictationSheetAsking();
    /// Every row's check and the lesson's score, shown.
    void ShowDictationChecks();
    /// The check of sentence (from 1); not scored while nothing is typed or it has no text.
    echoloop::subtitles::DictationCheck CheckOfSentence(int sentence) const;
    /// The checked sentences with at least one mistake, ascending.
    QVector<int> SentencesWithMistakes() const;
    void OnDictationContextMenu(const QPoint& global);
    /// A row's edit ended while checking: the typed line is kept and checked.
    void OnDictationTyped(int row, const QString& text, bool changed);

    // --- fonts, colours and the favourite saying ---
    void OnSubtitleFont();
    void OnEditorFont();
    void OnSubtitleBackground();
    void OnEditorBackground();
    void OnDefaultColours();
    void OnFavouriteSaying();
    /// Fills the sentence texts from a transcript file the learner chooses (when switched on).
    void OnImportTranscript();

    // --- display style and zoom ---
    void OnVisualType(int type);

    // ===== state (public so the feature folders' glue and the tests read it directly) =====
    // player
    int m_playState = echoloop::player::PlayState::Stopped;      // instance 1
    int m_speedPlayState = echoloop::player::PlayState::Stopped; // the speed player
    int m_idle = 1;
    int m_speed = 100;
    int m_repeatMode = 0;
    int m_repeatCount = 0;
    int m_repeatTimes = 100;
    int m_pausePercent = 0;
    bool m_microphoneKept = false;    // the recorder keeps its input open for follow-read
    bool m_toldPauseTooShort = false; // said once per file and follow-read switch-on
    QString m_placeShown;             // the place last shown beside the status panes
    int m_sentence = 1;
    int m_clipCopied = 0;
    int m_tempoApplied = 0;
    int m_pauseRunning = 0;
    int m_pauseDone = 0;
    int m_fileLoaded = 0;
    QString m_mediaPath;
    QString m_loadedMediaPath; // the file instance 1 holds; m_mediaPath returns to it after a failed open
    QString m_startFile;

    // marks and their companions
    std::array<uint32_t, echoloop::marks::kMaxMarks> m_marks{};
    int m_markCount = 0;
    QVector<int> m_regionIds;
    int m_marksDirty = 0;
    QVector<CLyric> m_lyrics;
    QString m_lyricHeader;
    int m_hasLyrics = 0;
    QString m_marksPath;
    int m_marksReadUpToLine = 0; // where a zero byte stopped the marks file's reading; 0: read whole
    int m_lyricIndex = 0;
    QString m_subtitleText;

    // split parameters (members of the split dialog's data)
    int m_noiseLevel = 4;
    int m_minSentenceLength = 10000;
    int m_splitWindow = 3500;

    // engine and sound
    std::unique_ptr<echoloop::engine::IEditor> m_editor;
    echoloop::engine::ISelection* m_selection = nullptr;
    echoloop::engine::IFileInfo* m_fileInfo = nullptr;
    std::unique_ptr<echoloop::engine::IEditor> m_recorder;
    std::unique_ptr<echoloop::engine::IEditor> m_speedPlayer;
    std::unique_ptr<CEditorCallback> m_sink;
    int m_volume = 65535;
    int m_recVolume = 65535;
    int m_recording = 0;
    int m_followRead = 0;
    int m_followReadSaved = 0;
    int m_adjustRecVolume = 0;
    bool m_takeAfterSentence = false; // the sentence plays for a side-by-side: the take follows it

    // preferences mirrored in the view
    int m_rememberWindowStyle = 1;
    int m_globalSpeed = 0;
    int m_speedStep = 10;
    int m_unicodeText = 0;
    int m_autoAdapt = 1;
    int m_recordPrompt = 1;
    int m_openFavouritesAtStart = 0;
    int m_closeSubtitleWithDictation = 0;
    // the learner extras, each switchable in the preferences
    bool m_transcriptImport = true;
    bool m_dictationCheck = true;
    bool m_showPlace = true;
    int m_visualType = 1;
    int m_visualTypeAtStart = 1;

    // display
    int m_waveShare = 1000;
    int m_listShare = 0;
    QRect m_subtitleRect;
    QFont m_barFont;
    QFont m_editFont;
    echoloop::subtitles::LogFont m_barLogFont; // as stored; the bar's height follows its height
    echoloop::subtitles::LogFont m_editLogFont;
    unsigned m_barColor = 0;
    unsigned m_editColor = 0;
    unsigned m_backColor = 0;
    unsigned m_barBackColor = 0;
    QIcon m_iconA; // shown while the window is visible
    QIcon m_iconB; // shown while it is hidden; the two alternate as the window's icon while running
    int m_labelEditActive = 0;
    int m_editedItem = 0;
    int m_dictationMode = 0;
    int m_subtitleBar = 0;
    QString m_saying;
    // checking a dictation
    int m_dictationChecking = 0;                          // the list shows what the learner typed
    echoloop::subtitles::DictationSheet m_dictationSheet; // ... kept here, one line per sentence
    QVector<int> m_replayList;   // while set, repeat mode steps through these sentences only
    int m_barHiddenForCheck = 0; // the bar would show the answers: it comes back after checking

    /// Ends a running open at its next progress report; true when one was running.
    bool CancelOpening();
    OpenProgress* m_openProgress = nullptr; // the running open's progress, while m_opening
    bool m_opening = false;                 // a file is decoding: commands, the tick and engine events wait
    bool m_exporting = false; // a sentence library is being written: commands, timers and rows wait

    // the tick's own memory
    bool m_firstTickDone = false;
    bool m_hadFocus = false;
    int m_iconPhase = 0;
    int m_tickCount = 0;

    ViewServices m_services;
    QWidget* m_display = nullptr;
    QProgressBar* m_progress = nullptr;
    QSlider* m_volumeSlider = nullptr;
    CSubtitleBar* m_barWidget = nullptr;   // shown while m_subtitleBar is set
    CDictationList* m_lyricList = nullptr; // created the first time the dictation list is shown

private:
    void RegisterPlayerCommands();
    CommandRegistry m_commands;
    std::unique_ptr<IPlaylist> m_playlist;
    std::vector<std::unique_ptr<IPlayerEvents>> m_features;
    /// Tells the features the open recording is closing; what they could not keep.
    QStringList TellClosing();

    // start-up, in order
    void SetPaneSizes();
    void CreateEditorWithControls();
    void CreateRecorder();
    void CreateSpeedPlayer();
    void ReadDisplaySettings();
    void ResetPlayerState();
    void ReadSettings();
    void RestoreWindowStyle();
    void CreateSubtitleBar();
    void CreateDictationList();
    void ApplyBarStyle();
    void ApplyListStyle();

    /// Opens m_mediaPath (see OpenRecording); false when it could not be opened (told, unless
    /// cancelled); m_mediaPath then points at the file still loaded.
    bool OpenMediaFile();
    /// Why something kept at exit (the playlist's place) could not be written; empty when it was.
    QString WriteExitSettings();
    echoloop::player::TickState TickStateNow() const;
    void CarryOut(const echoloop::player::TickDecision& next);
    /// What the learner hears, shown: the cursor on a slowed or sped-up sentence (mapped back onto
    /// the recording), the sentence being heard in straight play, and the progress bar.
    void FollowWhatIsHeard();
    void ShowProgress();
    void RequestPlaylistAdvanceNearEnd();
    void SetPane(int pane, const QString& text);
    void KillTimerIfRunning(int id);
    void StartPauseTimer(uint32_t ms);
    void ClearSentenceStructures();
    echoloop::marks::MarkEditContext MarkContext() const;
    void FinishMarkEdit(const echoloop::marks::MarkEdit& edit);
    std::unique_ptr<IViewTimers> m_ownTimers; // real timers when none were given
    IViewTimers* m_timers = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
