// The subtitle and dictation commands: the bar, the list and its check, the transcript,
// fonts, colours and the favourite saying.
#include "subtitles/SubtitlesCommands.h"

#include "player/CRizeDUZuzerIvazidView.h"
#include "player/core/CommandIds.h"

namespace echoloop::subtitles {

namespace Cmd = player::Cmd;

// Each entry gives the action first, then where needed a function that reads whether the state is
// on, and then one that reads the feature's switch. They are functions and not values, so each
// call sees the view's present state. The lambdas hold v by reference, so the view must outlive
// their use.
void RegisterSubtitlesCommands(CRizeDUZuzerIvazidView& v) {
    CommandRegistry& r = v.Commands();
    r.Add(Cmd::SubtitleBar, {[&v] { v.ToggleSubtitleBar(); }, [&v] { return v.m_subtitleBar != 0; }});
    r.Add(Cmd::Dictation,
          {[&v] { v.ToggleDictation(true, true, true); }, [&v] { return v.m_dictationMode != 0; }});
    r.Add(Cmd::DictationCheck,
          {[&v] { v.OnDictationCheckToggle(); }, [&v] { return v.m_dictationChecking != 0; },
           [&v] { return v.m_dictationCheck; }});
    // The state is the replay list itself, so it reads as off as soon as the last mistake is put
    // right.
    r.Add(Cmd::ReplayMistakes, {[&v] { v.OnReplayMistakes(); }, [&v] { return !v.m_replayList.isEmpty(); },
                                [&v] { return v.m_dictationCheck; }});
    // The empty braces hold the state's place, so that the feature switch stays third.
    r.Add(Cmd::ImportTranscript,
          {[&v] { v.OnImportTranscript(); }, {}, [&v] { return v.m_transcriptImport; }});
    r.Add(Cmd::SubtitleFont, {[&v] { v.OnSubtitleFont(); }});
    r.Add(Cmd::EditorFont, {[&v] { v.OnEditorFont(); }});
    r.Add(Cmd::SubtitleBackground, {[&v] { v.OnSubtitleBackground(); }});
    r.Add(Cmd::EditorBackground, {[&v] { v.OnEditorBackground(); }});
    r.Add(Cmd::DefaultColours, {[&v] { v.OnDefaultColours(); }});
    r.Add(Cmd::FavouriteSaying, {[&v] { v.OnFavouriteSaying(); }});
}

} // namespace echoloop::subtitles
