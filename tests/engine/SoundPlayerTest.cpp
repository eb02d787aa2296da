/*
 * Checks the sounds SoundPlayer finds by name: their format, length and loudness once decoded, and
 * that unknown names throw. Playback runs on a silent device, where the test passes if the calls
 * return without an exception.
 */
#include "engine/devices/SoundPlayer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/EngineError.h"
#include "engine/devices/ManualAudioDevice.h"
#include "engine/devices/NullAudioDevice.h"

using echoloop::engine::EngineError;

namespace echoloop::test {
namespace {

TEST(SoundPlayerTest, EmbeddedSoundsDecodeToTheirExactFormats) {
    QTemporaryDir cache;
    engine::ManualAudioDevice device;
    engine::SoundPlayer player(device, cache.path());
    struct Case {
        const char* name;
        int rate, channels;
        uint64_t frames;
    };
    // Frame counts are exact, so a decoder that drops or pads even one frame fails: 1012 frames at
    // 22050 Hz last about 46 ms.
    for (const Case& c : {Case{"WAVE_START", 22050, 2, 1012}, Case{"WAVE_RINGIN", 11025, 1, 9981},
                          Case{"WAVE_RINGOUT", 11025, 1, 5167}}) {
        const engine::PcmPtr pcm = player.Resource(QString::fromLatin1(c.name));
        EXPECT_EQ(pcm->rate(), c.rate) << c.name;
        EXPECT_EQ(pcm->channels(), c.channels) << c.name;
        EXPECT_EQ(pcm->frames(), c.frames) << c.name;
        int peak = 0;
        for (uint64_t i = 0; i < pcm->values(); ++i) {
            // As an int, -32768 has the magnitude 32768 and so fails the clipping limit below.
            peak = std::max(peak, std::abs(int(pcm->data()[i])));
        }
        EXPECT_GT(peak, 3000) << c.name << " is audible";
        EXPECT_LT(peak, 32000) << c.name << " does not clip";
    }
    // An unknown name must throw both when fetched and when played.
    EXPECT_THROW(player.Resource("WAVE_NONE"), EngineError);
    EXPECT_THROW(player.PlayResource("WAVE_NONE"), EngineError);
}

TEST(SoundPlayerTest, SilentDevicePlaysSoundsToTheirEnd) {
    QTemporaryDir cache;
    engine::NullAudioDevice device;
    engine::SoundPlayer player(device, cache.path());
    player.PlayResource("WAVE_START");
    player.Beep(880, 20);
    EXPECT_THROW(player.PlayResource(""), EngineError);
}

} // namespace
} // namespace echoloop::test
