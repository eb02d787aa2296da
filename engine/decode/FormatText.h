#pragma once

#include <QString>

namespace echoloop::engine {

/// The format text shown for an open file: "<codec>; <rate> Hz; <mono|stereo>; <kbps> kbps", or
/// "...; VBR <min>-<max> kbps" when the bit rate varied. The bit rate is always the last part, the
/// number before its 'k' (the sentence export picks the bit rate from there). A bit rate of 0
/// (unknown) leaves the last part out. kbit/s; any thread.
QString FormatText(const QString& codec, int rate, int channels, int minKbps, int maxKbps);

} // namespace echoloop::engine
