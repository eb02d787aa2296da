#pragma once

#include <limits>

#include <QString>

// Every key of the settings store with its kind and built-in default. Readers and writers use
// these constants, never literal names, so a default is stated exactly once.

struct IntKey {
    const char* section;
    const char* key;
    int defaultValue;
    // A stored value outside these is clamped on reading: the file may be old, edited or corrupt,
    // and the value goes into arithmetic.
    int minValue = std::numeric_limits<int>::min();
    int maxValue = std::numeric_limits<int>::max();
};
struct StringKey {
    const char* section;
    const char* key;
    const char* defaultValue;
};
struct BinaryKey {
    const char* section;
    const char* key;
    int length; // a stored block of any other length is ignored
};

namespace Keys {
// VIEW
inline constexpr IntKey ViewMaximized{"VIEW", "MAXIMIZED", 1999}; // 1999: never saved; 3: maximised
inline constexpr IntKey ViewLeft{"VIEW", "LEFT", 0};
inline constexpr IntKey ViewTop{"VIEW", "TOP", 0};
inline constexpr IntKey ViewRight{"VIEW", "RIGHT", 772};
inline constexpr IntKey ViewBottom{"VIEW", "BOTTOM", 333};
inline constexpr IntKey ViewType{"VIEW", "TYPE", 1};             // 1 waveform, 2 spectrum
inline constexpr IntKey ViewRecVolume{"VIEW", "RECVOLUME", 100}; // percent of the playback volume
inline constexpr BinaryKey ViewBarFont{"VIEW", "BARFONT", 92};   // LOGFONTW
inline constexpr BinaryKey ViewEditFont{"VIEW", "EDITFONT", 92};
inline constexpr BinaryKey ViewBarColor{"VIEW", "BARCOLOR", 4}; // COLORREF 0x00BBGGRR
inline constexpr BinaryKey ViewEditColor{"VIEW", "EDITCOLOR", 4};
inline constexpr BinaryKey ViewBarBackColor{"VIEW", "BARBACKCOLOR", 4};
inline constexpr BinaryKey ViewBackColor{"VIEW", "BACKCOLOR", 4};
inline constexpr unsigned kDefaultTextColor = 0x0000FFFF; // yellow
inline constexpr unsigned kDefaultBackColor = 0x00804000; // dark blue

// PREFERENCE
inline constexpr IntKey PrefAutoJump{"PREFERENCE", "AUTOJUMP", 1};
inline constexpr IntKey PrefRecPrompt{"PREFERENCE", "RECPROMPT", 1};
inline constexpr IntKey PrefAutoAdapt{"PREFERENCE", "AUTOADAPT", 1};
inline constexpr IntKey PrefUnicode{"PREFERENCE", "UNICODE", 0};
inline constexpr IntKey PrefGlobalSpeed{"PREFERENCE", "GLOBALSPEED", 0};
inline constexpr IntKey PrefRatio{"PREFERENCE", "RATIO", 10, 0, 40};
inline constexpr IntKey PrefJuku{"PREFERENCE", "JUKU", 0};
inline constexpr IntKey PrefAutoCollect{"PREFERENCE", "AUTOCOLLECT", 0};
inline constexpr IntKey PrefCloseLyric{"PREFERENCE", "CLOSELYRIC", 0};
inline constexpr IntKey PrefWinStyle{"PREFERENCE", "WINSTYLE", 1};
// LEARNER: the learner extras, each switchable in the preferences
inline constexpr IntKey LearnerResume{"LEARNER", "RESUME", 1, 0, 1};
inline constexpr IntKey LearnerTranscript{"LEARNER", "TRANSCRIPT", 1, 0, 1};
inline constexpr IntKey LearnerCheckDictation{"LEARNER", "CHECKDICTATION", 1, 0, 1};
inline constexpr IntKey LearnerShowPlace{"LEARNER", "SHOWPLACE", 1, 0, 1};

// RECORD, ITERATE, MARKS, WINDOW, TITLE
inline constexpr IntKey RecordFollow{"RECORD", "FOLLOW", 0};
inline constexpr IntKey IterateTimes{"ITERATE", "TIMES", 100};
inline constexpr IntKey IterateInterval{"ITERATE", "INTERVAL", 0};
inline constexpr IntKey MarksSilence{"MARKS", "SILENCE", 4};
inline constexpr IntKey WindowStep{"WINDOW", "STEP", 19, 1, 99};
inline constexpr StringKey TitleSaying{"TITLE", "SAYING1", "Echoloop"};

// WALKMAN
inline constexpr IntKey WalkmanLrcName{"WALKMAN", "LRC_NAME", 0};
inline constexpr StringKey WalkmanTool{"WALKMAN", "TOOL", ""};

// PLAYLIST, COLLECTFOLD, COLLECTFILE: COUNT plus F0, F1, ... (string entries, default empty)
// A count from a damaged file must not make start-up read (and hold) billions of entries.
inline constexpr int kMaxListEntries = 100000;
inline constexpr IntKey PlaylistCount{"PLAYLIST", "COUNT", 0, 0, kMaxListEntries};
inline constexpr IntKey PlaylistPos{"PLAYLIST", "PLAYLISTPOS", 0};
inline constexpr IntKey PlaylistSortType{"PLAYLIST", "SORTTYPE", 0};
inline constexpr IntKey CollectFoldCount{"COLLECTFOLD", "COUNT", 0, 0, kMaxListEntries};
inline constexpr IntKey CollectFileCount{"COLLECTFILE", "COUNT", 0, 0, kMaxListEntries};
inline constexpr const char* kPlaylistSection = "PLAYLIST";
inline constexpr const char* kCollectFoldSection = "COLLECTFOLD";
inline constexpr const char* kCollectFileSection = "COLLECTFILE";

// ACCEL, ACCELSTRING ("0" ... "24", strings, default empty)
inline constexpr BinaryKey AccelValue{"ACCEL", "VALUE", 100};
inline constexpr IntKey AccelHotAddMark{"ACCEL", "HOT_ADDMAR", 0};
inline constexpr IntKey AccelHotDelMark{"ACCEL", "HOT_DELMAR", 0};
inline constexpr const char* kAccelStringSection = "ACCELSTRING";

// TOOLMENU: TOOLCNT (-1: none saved), T0 ... T7 strings "name*path"
inline constexpr IntKey ToolCount{"TOOLMENU", "TOOLCNT", -1};
inline constexpr const char* kToolSection = "TOOLMENU";

// TIMER1..3: TIME (minutes after midnight), PROMPT (string), SHUT (bit 0 shut down, +256 on);
// TIMER1 also RESTDAYS (bit 6 Sunday ... bit 0 Saturday) and RUN (written, never read).
inline constexpr int kTimerTimeDefault = 60;
inline constexpr int kTimerShutDefault = 0;
inline constexpr IntKey TimerRestDays{"TIMER1", "RESTDAYS", 65};
inline constexpr IntKey TimerRun{"TIMER1", "RUN", 1};

// The recent-file list of 4.
inline constexpr const char* kRecentSection = "Recent File List"; // File1 ... File4
inline constexpr int kRecentCount = 4;

// HELP: the web pages of the help menu (official page, partner site).
inline constexpr StringKey HelpHomepage{"HELP", "HOMEPAGE", "https://echoloop.example.org/"};
inline constexpr StringKey HelpPartner{"HELP", "PARTNER", "https://listening.example.org/"};

// Names of the indexed keys.
/// PLAYLIST, COLLECTFOLD, COLLECTFILE entry index (0-based): "F0", "F1", ...
inline QString EntryKey(int index) {
    return QStringLiteral("F%1").arg(index);
}
/// TOOLMENU entry index 0-7: "T0" ... "T7".
inline QString ToolKey(int index) {
    return QStringLiteral("T%1").arg(index);
}
/// ACCELSTRING entry 0-24: "0" ... "24".
inline QString AccelStringKey(int index) {
    return QString::number(index);
}
/// Timer number 1-3: "TIMER1" ... "TIMER3" (keys TIME, PROMPT, SHUT).
inline QString TimerSection(int number) {
    return QStringLiteral("TIMER%1").arg(number);
}
/// Recent-file entry index 0-3: "File1" ... "File4".
inline QString RecentFileKey(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}
inline constexpr const char* kTimerTimeKey = "TIME";
inline constexpr const char* kTimerPromptKey = "PROMPT";
inline constexpr const char* kTimerShutKey = "SHUT";
} // namespace Keys
