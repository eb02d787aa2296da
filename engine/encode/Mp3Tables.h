#pragma once

#include <span>

namespace echoloop::engine {

/// The Layer III bit rates (kbps, ascending) LAME writes at this sample rate (Hz); empty when
/// the rate is not an MP3 rate. Free format is left out: players rarely accept it. Any thread.
std::span<const int> Mp3BitRates(int rate);

/// The MP3 sample rate (Hz) closest to rate; on a tie the higher one. Any thread.
int NearestMp3Rate(int rate);

/// The smallest bit rate (kbps) of rate's table that is at least kbps, else the table's largest.
/// rate must be an MP3 rate. Any thread.
int NearestMp3BitRate(int rate, int kbps);

} // namespace echoloop::engine
