// The sound server going away in the middle of a play, and coming back.
#include <mutex>

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/EngineContext.h"
#include "engine/IEditor.h"
#include "engine/ISelection.h"
#include "engine/devices/PulseAudioDevice.h"
#include "engine/encode/MediaEncoder.h"
#include "tests/audio/PrivatePulseServer.h"
#include "tests/support/QtApp.h"

namespace echoloop::test {
namespace {

constexpr int kRate = 44100;

std::mutex warningsMutex;
QStringList warnings;

// The device warns from its own thread.
void NoteWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) {
        std::lock_guard lock(warningsMutex);
        warnings.append(message);
    }
}

QString Warnings() {
    std::lock_guard lock(warningsMutex);
    return warnings.join('\n');
}

struct LossCounter : engine::IEditorEvents {
    void OnEditorEvent(int id, int) override { losses += id == engine::EditorEvent::SoundLost; }
    int losses = 0;
};

TEST(PulseServerLossTest, APlayRunsOnSilentlyAndALaterPlaySoundsOnceTheServerIsBack) {
    EnsureQtApp();
    QTemporaryDir dir;
    PrivatePulseServer server(dir.filePath("server"));
    ASSERT_TRUE(server.Start()) << "cannot start a private PulseAudio server";
    const QByteArray sharedServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", server.Address().toUtf8());
    {
        auto device = engine::PulseAudioDevice::Create();
        ASSERT_TRUE(device) << "the private server does not answer";
        engine::EngineContext context(device, dir.filePath("cache"));
        auto editor = context.CreateEditor();
        LossCounter events;
        editor->Advise(&events);
        const std::vector<int16_t> sound(2 * kRate, 3000);
        const QString path = dir.filePath("sound.wav");
        engine::EncodeMediaFile(path, sound.data(), sound.size(), kRate, 1, {});
        editor->Open(path);

        editor->Play(1);
        PumpEventsFor(300);
        const QtMessageHandler previous = qInstallMessageHandler(&NoteWarning);
        server.Kill();
        const bool ended =
            PumpEventsUntil([&] { return editor->GetState() == engine::EditorState::Idle; }, 6000);
        qInstallMessageHandler(previous);
        EXPECT_TRUE(ended) << "the play never ended without its server";
        EXPECT_EQ(editor->GetSelection().GetPosition(), sound.size());
        EXPECT_TRUE(Warnings().contains("sound server went away")) << Warnings().toStdString();
        EXPECT_EQ(events.losses, 1) << "the view is told once, to say so in the status bar";

        ASSERT_TRUE(server.Start()) << "cannot start the server again";
        editor->GetSelection().SetPosition(0);
        editor->Play(1);
        EXPECT_EQ(editor->GetState(), engine::EditorState::Playing);
        EXPECT_EQ(server.SinkInputs(), 1) << "the new play does not reach the server";
        editor->Stop();
    }
    qputenv("PULSE_SERVER", sharedServer);
}

} // namespace
} // namespace echoloop::test
