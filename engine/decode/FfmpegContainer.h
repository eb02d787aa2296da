#pragma once

#include <QString>

#include "engine/decode/FfmpegHandles.h"

namespace echoloop::engine {

/// The file's name in double quotes, as error messages show it.
QString Quoted(const QString& path);

/// Opens path as a container of the kinds the program reads, its streams probed. Throws EngineError.
FormatHandle OpenContainer(const QString& path);

/// The first audio stream of format; the others are set to be skipped unread. Throws EngineError
/// when there is none.
int SelectAudioStream(AVFormatContext* format, const QString& path);

} // namespace echoloop::engine
