#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace echoloop::test {

// Finds a known mono signal inside a capture from a real device, where it arrives late, maybe
// scaled, and with a little noise from format conversions.
class AudioMatch {
public:
    struct Result {
        uint64_t offset = 0;       // where the signal starts in the capture, frames
        double correlation = 0;    // normalised, over the whole signal
        double worstBlock = 0;     // lowest normalised correlation of any 20 ms block (a gap shows here)
        uint64_t worstBlockAt = 0; // where that block starts in the signal, frames
        double gain = 0;           // energy of the capture over energy of the signal
    };

    /// Looks for signal in capture (both mono). Empty when the capture never gets loud. The block
    /// check starts settleFrames into the signal (a sound server may ramp a new stream in).
    static std::optional<Result> Find(const std::vector<int16_t>& capture, const std::vector<int16_t>& signal,
                                      int rate, uint64_t settleFrames = 0);
    /// Normalised correlation of a[0, n) and b[0, n); 0 when either is silent.
    static double Correlation(const int16_t* a, const int16_t* b, uint64_t n);
    /// Root mean square of capture[from, to).
    static double Rms(const std::vector<int16_t>& capture, uint64_t from, uint64_t to);
    /// Left channel of interleaved stereo.
    static std::vector<int16_t> Left(const std::vector<int16_t>& stereo);
};

} // namespace echoloop::test
