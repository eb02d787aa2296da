#pragma once

#include <vector>

#include <QString>

namespace echoloop::engine {

/// One sound or subtitle track of a file, as a learner picks it.
struct MediaTrack {
    int number = 0;   ///< from 1, counted among the tracks of its type in the file's order
    QString codec;    ///< the codec's name
    QString language; ///< the container's language tag ("eng", "zh-CN"), may be empty
    QString title;    ///< the track's name, may be empty
    bool isDefault = false;
    bool isText = false; ///< subtitles only: text, not pictures, so they can become sentence texts
    int rate = 0;        ///< sound only: Hz
    int channels = 0;    ///< sound only
};

struct MediaTracks {
    std::vector<MediaTrack> sound;
    std::vector<MediaTrack> subtitles;
};

/// The sound and subtitle tracks of a file FFmpeg reads (a film, a podcast); nothing is decoded.
/// Empty for the kinds read without FFmpeg (vox, cda). Throws EngineError when the file cannot be
/// opened. Any thread.
MediaTracks ListMediaTracks(const QString& path);

} // namespace echoloop::engine
