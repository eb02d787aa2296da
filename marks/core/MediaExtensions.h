#pragma once

#include <QString>
#include <QStringList>

namespace echoloop::marks {

/// The kinds of recording the program opens, by file extension (lower case, no dot), in the
/// order the open dialog lists them: the long-standing kinds, then podcasts and audiobooks, then
/// films (kAudioKinds of them are sound files). The open dialog and echoloop-cli's folder scan both
/// read this list, so a file the player offers is one a folder split picks up.
inline constexpr const char* kMediaExtensions[] = {"mp2",  "mpa", "mp3", "wav",  "vox", "ogg",
                                                   "wma",  "cda", "m4a", "aac",  "m4b", "flac",
                                                   "opus", "mp4", "mkv", "webm", "mov", "avi"};
inline constexpr int kAudioKinds = 13;

/// "*.mp2", "*.mpa", ...: name filters for a folder listing or a file dialog.
QStringList MediaNamePatterns();

/// The open dialog's filter, "description|patterns|..." with every supported kind first, then the
/// long-standing kinds one by one, then the sound files and the films as groups.
QString MediaOpenFilter();

} // namespace echoloop::marks
