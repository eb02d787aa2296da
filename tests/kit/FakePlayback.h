#pragma once

#include <QStringList>

#include "engine/IEditor.h"
#include "player/IPlayback.h"
#include "player/IPlaylist.h"

namespace echoloop::test {

// The player as a feature sees it, for testing a feature on its own: it records what the feature
// asked for and answers from its fields. Opening succeeds unless the path is in failingPaths or the
// marks cannot be saved (marksSave false). Like the player, it sets the playlist's flag as the
// origin of an open decides, when given the playlist.
class FakePlayback : public IPlayback {
public:
    player::OpenOutcome OpenRecording(const QString& path, player::OpenOrigin origin) override {
        opened << path;
        origins.push_back(origin);
        const player::OpenRules rules = player::OpenRulesFor(origin);
        const auto outcome = !SaveMarksUnasked()           ? player::OpenOutcome::MarksKept
                             : failingPaths.contains(path) ? player::OpenOutcome::Failed
                                                           : player::OpenOutcome::Opened;
        if (outcome == player::OpenOutcome::Opened) {
            loaded = path;
        }
        const auto flag =
            outcome == player::OpenOutcome::Opened ? rules.playlistWhenOpened : rules.playlistWhenNot;
        if (playlist && flag) {
            playlist->SetActive(*flag);
        }
        return outcome;
    }
    bool SaveMarksUnasked() override { return marksSave; }
    bool MarksUnsaved() const override { return false; }
    void StartPlayback() override { calls << "play"; }
    void PauseForInterruption() override { calls << "pause"; }
    void ModalDialogClosed() override {}
    void OnPlayPause() override { calls << "playpause"; }
    void OnStop() override { calls << "stop"; }
    void SelectCurrentSentence() override { calls << "select"; }
    Content OpenContent() const override { return {}; }
    void CommitTypedText() override {}
    std::unique_ptr<engine::SampleArray> WholeRecording() override { return nullptr; }
    void HoldCommands(bool) override {}
    void EmptyRecorder() override {}
    bool FileLoaded() const override { return !loaded.isEmpty(); }
    QString LoadedRecording() const override { return loaded; }
    bool RepeatMode() const override { return repeatMode; }
    int HeardPlayState() const override { return 1; }
    QString SentenceText(int) const override { return {}; }
    bool Opening() const override { return false; }
    resume::PlayerPlace CurrentPlace() const override { return {}; }
    void ReturnTo(const resume::ResumePlace&) override {}
    Sound SentenceSound() override { return {}; }
    Sound LastTake() override { return {}; }
    void PlaySentenceThenTake() override {}

    IPlaylist* playlist = nullptr;
    QString loaded;
    bool repeatMode = false;
    bool marksSave = true;
    QStringList failingPaths;
    QStringList opened;
    std::vector<player::OpenOrigin> origins;
    QStringList calls;
};

} // namespace echoloop::test
