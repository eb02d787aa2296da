#pragma once

#include <functional>

#include <QString>

namespace echoloop::marks {

/// The recording to open for a path the program was handed. The desktop offers the program for
/// marks files too, so a double click on NAME.lrc arrives here: that opens the first recording
/// NAME.EXT beside it for which isFile is true, EXT in the order of kMediaExtensions, each in lower
/// case and then in upper case. Any other path, and a marks file with no recording beside it, comes
/// back unchanged (opening it then says what is wrong).
QString RecordingForOpenedPath(const QString& path, const std::function<bool(const QString&)>& isFile);

} // namespace echoloop::marks
