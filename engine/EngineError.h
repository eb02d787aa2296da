#pragma once

#include <stdexcept>
#include <string>

namespace echoloop::engine {

// Every failing engine call throws this. The application's event dispatch catches it and shows
// what() to the user in a message box, so the message must read well on its own.
class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace echoloop::engine
