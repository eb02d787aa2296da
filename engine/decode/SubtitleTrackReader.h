#pragma once

#include <cstdint>
#include <vector>

#include <QString>

namespace echoloop::engine {

/// One event of a subtitle track: its time and its text in the markup of an ASS dialogue line
/// (override tags in braces, "\N" for a line break), which FFmpeg gives every text subtitle codec.
struct SubtitleEvent {
    int64_t startMs = 0;
    int64_t endMs = 0; ///< equal to startMs when the track does not say
    QString assText;
};

/// The events of subtitle track (from 1, as ListMediaTracks numbers them) of the file at path, in
/// the file's order, timed from the first sample of the file's decoded default sound track. Throws
/// EngineError when the file cannot be opened, has no such track, or the track holds pictures instead of
/// text. Any thread.
std::vector<SubtitleEvent> ReadSubtitleTrack(const QString& path, int track);

/// The track ReadSubtitleTrack reads when none is named: the first text track marked as default,
/// else the first text track; 0 when the file has no text subtitles. Throws EngineError as
/// ListMediaTracks does.
int DefaultSubtitleTrack(const QString& path);

} // namespace echoloop::engine
