#pragma once

#include <memory>

#include <QTemporaryDir>

#include "app/PlayerAssembly.h"
#include "engine/EngineContext.h"
#include "player/CRizeDUZuzerIvazidView.h"
#include "settings/SettingsStore.h"
#include "tests/support/ViewFakes.h"

namespace echoloop::test {

// The player's view on the default sound device (the private PulseAudio server of the audio tests
// and the replay-gap bench), with its settings file and cache in dir and fakes for the window
// around it. Header-only: the audio tests and the bench each compile it.
struct ViewOnDefaultDevice {
    explicit ViewOnDefaultDevice(const QTemporaryDir& dir)
        : settings(dir.filePath("echoloop.ini")),
          engine(engine::CreateDefaultAudioDevice(), dir.filePath("cache")) {
        services.engine = &engine;
        services.settings = &settings;
        services.prompts = &prompts;
        services.sounds = &engine.Sounds();
        services.frame = &frame;
    }

    /// Makes the view at its usual size; settings written before are the ones it starts with.
    CRizeDUZuzerIvazidView& MakeView() {
        view = echoloop::app::AssemblePlayer(services);
        view->resize(772, 280);
        view->OnInitialUpdate();
        return *view;
    }

    SettingsStore settings;
    engine::EngineContext engine;
    ScriptedPrompts prompts;
    FakeFrame frame;
    ViewServices services;
    std::unique_ptr<CRizeDUZuzerIvazidView> view;
};

} // namespace echoloop::test
