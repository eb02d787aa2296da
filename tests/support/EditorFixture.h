#pragma once

#include <memory>
#include <vector>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/EngineContext.h"
#include "engine/IEditor.h"
#include "engine/ISelection.h"
#include "engine/devices/ManualAudioDevice.h"
#include "engine/editor/Clipboard.h"
#include "engine/pcm/PcmBuffer.h"
#include "tests/support/QtApp.h"
#include "tests/support/TestSignals.h"

namespace echoloop::test {

// An engine on the manual device with one instance, plus ways to give an instance exact content
// (a Ramp of TestSignals.h shows every misplaced frame).
class EditorFixture : public ::testing::Test {
protected:
    EditorFixture() { EnsureQtApp(); }

    /// Replaces target's content with samples at rate and channels (an instance whose format was
    /// never fixed takes the pasted format).
    void Load(echoloop::engine::IEditor& target, int rate, int channels, std::vector<int16_t> samples) {
        auto& selection = target.GetSelection();
        selection.SetSelectionMode(true);
        selection.SetSelStart(0);
        selection.SetSelEnd(selection.GetLength());
        const engine::PcmPtr saved = context.SharedClipboard().Get();
        context.SharedClipboard().Set(std::make_shared<engine::HeapPcm>(rate, channels, std::move(samples)));
        target.Paste();
        context.SharedClipboard().Set(saved);
        selection.SetSelectionMode(false);
        selection.SetPosition(0);
    }

    /// Advances the device in steps of stepMs until target is idle; false if it never got there.
    bool RunUntilIdle(echoloop::engine::IEditor& target, int stepMs = 50, int maxSteps = 10000) {
        for (int i = 0; i < maxSteps && target.GetState() != engine::EditorState::Idle; ++i) {
            device->Advance(stepMs);
        }
        return target.GetState() == engine::EditorState::Idle;
    }

    static std::vector<int16_t> Slice(const std::vector<int16_t>& samples, int channels, uint64_t from,
                                      uint64_t to) {
        return {samples.begin() + std::ptrdiff_t(from * channels),
                samples.begin() + std::ptrdiff_t(to * channels)};
    }

    std::shared_ptr<engine::ManualAudioDevice> device = std::make_shared<engine::ManualAudioDevice>();
    QTemporaryDir cache;
    engine::EngineContext context{device, cache.path()};
    std::unique_ptr<echoloop::engine::IEditor> editor = context.CreateEditor();
};

} // namespace echoloop::test
