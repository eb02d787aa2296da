#pragma once

#include <QString>
#include <QStringList>

#include "timedtext/core/SubtitleCue.h"

namespace echoloop::timedtext {

/// The subtitle files the program reads, by extension (lower case, no dot), in the order it
/// prefers them beside a recording.
inline constexpr const char* kSubtitleExtensions[] = {"srt", "vtt", "ass", "ssa"};

/// Whether path is named as a subtitle file the program reads (any case). Any thread.
bool IsSubtitleFileName(const QString& path);

/// The subtitle files beside recording, best first: NAME.srt, NAME.vtt, NAME.ass, NAME.ssa (the
/// extension in any case), then NAME.LANG.EXT for a language tag such as "en", "zh-CN" or "pt_BR",
/// by name. NAME is the recording's file name up to its last '.'. Regular files only. Any thread.
QStringList SubtitleFilesBeside(const QString& recording);

/// Why a subtitle file gave no cues.
enum class SubtitleFileFailure { None, CannotRead, TooLarge, NoCues };

struct SubtitleFileRead {
    SubtitleCues cues;
    SubtitleFileFailure failure = SubtitleFileFailure::None;
};

/// The cues of the subtitle file at path, read as its extension says (ASS/SSA, else SRT or
/// WebVTT). Its encoding as a transcript's: UTF-16 or UTF-8 by a byte-order mark, else UTF-8 when
/// valid, else GB18030. Only a regular file is read. Any thread.
SubtitleFileRead ReadSubtitleFile(const QString& path);

} // namespace echoloop::timedtext
