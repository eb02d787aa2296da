#pragma once

#include <stdexcept>

namespace echoloop::engine {

// A range decoder met something that a decode in ranges cannot reproduce exactly (another output
// format, more or fewer frames than the packets promised, a damaged packet) or was told to stop.
// The whole file is then decoded again by one decoder.
class RangeRefused : public std::runtime_error {
public:
    RangeRefused() : std::runtime_error("range refused") {}
};

} // namespace echoloop::engine
