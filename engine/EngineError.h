#pragma once

#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QString>

namespace echoloop::engine {

// Every failing engine call throws this. The application's event dispatch catches it and shows
// what() (UTF-8) to the user in a message box, so the message must read well on its own. Messages
// are written as EngineError::tr("..."): the program installs their Chinese texts, echoloop-cli
// keeps them English.
class EngineError : public std::runtime_error {
    Q_DECLARE_TR_FUNCTIONS(EngineError)

public:
    explicit EngineError(const char* message) : std::runtime_error(message) {}
    explicit EngineError(const std::string& message) : std::runtime_error(message) {}
    explicit EngineError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace echoloop::engine
