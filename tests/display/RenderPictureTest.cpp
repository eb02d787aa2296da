/*
 * Decodes a speech recording, cuts it into regions at its pauses and draws the display control
 * twice, as waveform and as spectrum, one above the other in a single image. The samples and
 * regions go into a FakeEditor, which the view reads, with the second region selected and the
 * cursor a third of the way into it. The test checks only that there are regions, that the
 * spectrum gets finished and that the image is saved.
 */
#include <cstdlib>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/decode/MediaDecoder.h"
#include "engine/display/WaveformView.h"
#include "tests/display/FakeEditor.h"
#include "tests/support/QtApp.h"

using echoloop::engine::IRegions;

namespace echoloop::display {
namespace {

// Sentences of speech as a learner's marks would cut them: runs of sound between pauses of at
// least a quarter second.
std::vector<std::pair<uint32_t, uint32_t>> Sentences(const std::vector<int16_t>& s, int channels, int rate) {
    // Windows of 20 ms, 882 frames at 44100 Hz. The rate must be at least 50, or the window is 0
    // and the loop below stands still.
    const uint64_t window = rate / 50;
    const uint64_t frames = s.size() / channels;
    std::vector<std::pair<uint32_t, uint32_t>> out;
    uint64_t start = 0;
    uint64_t quiet = 0;
    bool inSound = false;
    for (uint64_t w = 0; w + window <= frames; w += window) {
        int peak = 0;
        for (uint64_t i = w * channels; i < (w + window) * channels; ++i) {
            // Widened to int first, so that -32768 has a positive counterpart.
            peak = std::max(peak, std::abs(int(s[i])));
        }
        if (peak > 1000) {
            if (!inSound) {
                start = w;
                inSound = true;
            }
            // Any loud window starts the count again, so short dips do not cut a sentence.
            quiet = 0;
        } else if (inSound && ++quiet * window >= static_cast<uint64_t>(rate) / 4) {
            // At 44100 Hz a quarter second is 11025 frames: 12 quiet windows make 10584, so the
            // 13th closes the sentence. The length runs to the start of that window and thus
            // includes the 12 before it.
            out.emplace_back(static_cast<uint32_t>(start), static_cast<uint32_t>(w - start));
            inSound = false;
        }
    }
    // Sound that lasts to the end is closed at the last frame, including a tail too short for a
    // window.
    if (inSound) {
        out.emplace_back(static_cast<uint32_t>(start), static_cast<uint32_t>(frames - start));
    }
    return out;
}

// Writes a picture of the control for a human to look at: set ECHOLOOP_DISPLAY_PNG to a path.
TEST(DisplayPicture, RendersSpeechWithSentencesWhenAsked) {
    const char* path = std::getenv("ECHOLOOP_DISPLAY_PNG");
    if (path == nullptr) {
        GTEST_SKIP() << "ECHOLOOP_DISPLAY_PNG not set";
    }
    echoloop::test::EnsureQtApp();
    QTemporaryDir cache;
    engine::DecodeOptions options;
    options.cacheDir = cache.path();
    const engine::DecodedMedia media =
        engine::DecodeMediaFile(QStringLiteral(ECHOLOOP_FIXTURES "/speech-stereo-44100.mp3"), options);
    const int channels = media.pcm->channels();
    std::vector<int16_t> samples(media.pcm->data(), media.pcm->data() + media.pcm->values());

    testing::FakeEditor editor(media.pcm->rate(), channels);
    editor.Load(samples);
    IRegions& regions = editor;
    for (const auto& [start, length] : Sentences(samples, channels, media.pcm->rate())) {
        regions.AddRegion(start, length);
    }
    // Region 2 is selected next, so at least two are needed.
    ASSERT_GT(regions.GetCount(), 1);
    editor.SelectRegion(2);
    editor.SetSelectionMode(true);
    editor.SetPosition(editor.GetSelStart() + (editor.GetSelEnd() - editor.GetSelStart()) / 3);

    WaveformView view(editor);
    view.resize(1200, 260);
    view.show();
    const QImage wave = view.grab().toImage();
    view.SetVisualization(1);
    QImage spectrum;
    // The spectrum's columns arrive over time. Each try paints first and then asks what is
    // missing, so the picture kept is one painted with every column there.
    ASSERT_TRUE(echoloop::test::PumpEventsUntil([&] {
        spectrum = view.grab().toImage();
        return view.SpectrumColumnsMissing() == 0;
    }));

    QImage picture(1200, 520, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.drawImage(0, 0, wave);
    painter.drawImage(0, 260, spectrum);
    painter.end();
    ASSERT_TRUE(picture.save(QString::fromLocal8Bit(path)));
}

} // namespace
} // namespace echoloop::display
