#pragma once

#include <functional>

#include <QDateTime>

class ISettingsStore;
namespace echoloop::engine {
class ISoundPlayer;
}
class IPrompts;
class IFrameHost;
class IDesktopShell;
class IViewTimers;
class IPowerOff;
namespace echoloop::engine {
class EngineContext;
}

// Everything the view takes from outside, so a test can build it with the real engine on the
// manual audio device, scripted prompts and a temp settings file. None of them is owned.
struct ViewServices {
    echoloop::engine::EngineContext* engine = nullptr;
    ISettingsStore* settings = nullptr;
    IPrompts* prompts = nullptr;
    echoloop::engine::ISoundPlayer* sounds = nullptr;
    IFrameHost* frame = nullptr;
    IViewTimers* timers = nullptr;  // null: real Qt timers
    IDesktopShell* shell = nullptr; // null: no folder is shown, no program started

    // The daily timers.
    IPowerOff* power = nullptr;       // null: a sleep timer never switches the computer off
    std::function<QDateTime()> clock; // local time; empty: the system's

    QString resumeFile; // where each recording was left; empty: nothing is remembered
};
