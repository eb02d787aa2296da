// Raw OKI ADPCM in both directions: any bytes decode to two samples each, and any samples
// (the input read as 16-bit words) encode to one byte per two that decodes back to as many.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/encode/VoxCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace echoloop::engine;
    if (DecodeVox(data, size).size() != size * 2) {
        std::abort();
    }
    std::vector<int16_t> samples(size / 2);
    if (!samples.empty()) {
        std::memcpy(samples.data(), data, samples.size() * 2);
    }
    const std::vector<uint8_t> encoded = EncodeVox(samples.data(), samples.size());
    if (encoded.size() != (samples.size() + 1) / 2 ||
        DecodeVox(encoded.data(), encoded.size()).size() != encoded.size() * 2) {
        std::abort();
    }
    return 0;
}
