#include "engine/encode/Mp3Tables.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/encode/MediaEncoder.h"

namespace echoloop::engine {

namespace {

constexpr std::array kMpeg1BitRates{32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr std::array kMpeg2BitRates{8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
// The MPEG-2.5 extension allows the MPEG-2 table in principle, but LAME stops at 64 kbps there and
// silently picks another bit rate for anything higher, so only what it writes exactly counts.
constexpr std::array kMpeg25BitRates{8, 16, 24, 32, 40, 48, 56, 64};

constexpr std::array kRates{8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};

} // namespace

std::span<const int> Mp3BitRates(int rate) {
    switch (rate) {
    case 32000:
    case 44100:
    case 48000:
        return kMpeg1BitRates;
    case 16000:
    case 22050:
    case 24000:
        return kMpeg2BitRates;
    case 8000:
    case 11025:
    case 12000:
        return kMpeg25BitRates;
    default:
        return {};
    }
}

int NearestMp3Rate(int rate) {
    int best = kRates.front();
    for (int candidate : kRates) {
        if (std::abs(candidate - rate) <= std::abs(best - rate)) {
            best = candidate;
        }
    }
    return best;
}

int NearestMp3BitRate(int rate, int kbps) {
    const auto table = Mp3BitRates(rate);
    const auto it = std::lower_bound(table.begin(), table.end(), kbps);
    return it != table.end() ? *it : table.back();
}

bool IsMp3FormatSupported(int rate, int kbps, int channels) {
    if (channels != 1 && channels != 2) {
        return false;
    }
    const auto table = Mp3BitRates(rate);
    return std::find(table.begin(), table.end(), kbps) != table.end();
}

} // namespace echoloop::engine
