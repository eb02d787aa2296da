#pragma once

// The id of every command that the menus, the toolbar and the shortcut table offer. The menu,
// toolbar and shortcut tables, the frame's and the view's dispatch and the tests all use these
// names, so searching for one finds the item, its key and its handler.
namespace echoloop::player::Cmd {

// 30000-30024: the commands with a configurable shortcut, in the shortcut table's order.
inline constexpr int PlayPause = 30000;
inline constexpr int NextSentence = 30001;
inline constexpr int PreviousSentence = 30002;
inline constexpr int MiniDisplay = 30003;
inline constexpr int AutoSplitSettings = 30004;
inline constexpr int AutoSplit = 30005;
inline constexpr int InsertMark = 30006;
inline constexpr int DeleteMark = 30007;
inline constexpr int RepeatMode = 30008;
inline constexpr int Stop = 30009;
inline constexpr int SplitDisplay = 30010;
inline constexpr int TrayDisplay = 30011;
inline constexpr int SubtitleBar = 30012;
inline constexpr int WindowUpOrPreviousTrack = 30013;
inline constexpr int WindowDownOrNextTrack = 30014;
inline constexpr int RepeatSettings = 30015;
inline constexpr int OpenFile = 30016;
inline constexpr int Favourites = 30017;
inline constexpr int RunTimers = 30018;
inline constexpr int TimerSettings = 30019;
inline constexpr int UserGuide = 30020;
inline constexpr int HotKeysAllowed = 30021;
inline constexpr int BackToSentenceStart = 30022;
inline constexpr int Slower = 30023;
inline constexpr int FollowRead = 30024;

// The other menu and toolbar commands.
inline constexpr int ZoomIn = 32781;
inline constexpr int ZoomOut = 32782;
inline constexpr int SpectrumDisplay = 32798;
inline constexpr int WaveformDisplay = 32799;
inline constexpr int SaveMarks = 32844;
inline constexpr int FavouriteSaying = 32890;
inline constexpr int Faster = 32902;
inline constexpr int Dictation = 32903;
inline constexpr int OfficialWebPage = 32925;
inline constexpr int MoveSettings = 32934;
inline constexpr int ShortcutSettings = 32935;
inline constexpr int MakeSentenceLibrary = 32937;
inline constexpr int LrcNaming = 32938;
inline constexpr int DownloadToolSettings = 32939;
inline constexpr int DownloadSentenceLibrary = 32940;
inline constexpr int SubtitleFont = 32941;
inline constexpr int EditorFont = 32942;
inline constexpr int EditorBackground = 32943;
inline constexpr int SubtitleBackground = 32944;
inline constexpr int DefaultColours = 32945;
inline constexpr int Record = 32948;
inline constexpr int SaveTake = 32953;
inline constexpr int TakeVolumeMode = 32954;
inline constexpr int ReplayTake = 32955;
inline constexpr int ManageTools = 32957;
inline constexpr int StartPlaylist = 32958;
inline constexpr int Preferences = 32962;
inline constexpr int ShufflePlaylist = 32964;
inline constexpr int PlaylistAutoJump = 32966;
inline constexpr int AdaptiveSplit = 32967;
inline constexpr int GlobalSpeed = 32969;
inline constexpr int PartnerSite = 32973;
// The learner extras' commands.
inline constexpr int ImportTranscript = 32985;
inline constexpr int ImportSubtitles = 32986;
inline constexpr int DictationCheck = 33010;   // checking mode of the dictation list
inline constexpr int ReplayMistakes = 33011;   // repeat only the checked sentences with mistakes
inline constexpr int CompareLastTake = 33012;  // set the last take against its sentence
inline constexpr int SentenceThenTake = 33013; // the sentence, then the last take (A/B)

// The window framework's own commands.
inline constexpr int RecentFileFirst = 57616; // the recent-file list: RecentFileFirst + 0 ... 3
inline constexpr int About = 57664;
inline constexpr int Exit = 57665;
inline constexpr int ToggleToolBar = 59392;
inline constexpr int ToggleStatusBar = 59393;

} // namespace echoloop::player::Cmd
