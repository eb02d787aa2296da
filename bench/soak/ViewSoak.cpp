// An hour of simulated listening: the view with the real engine on the manual audio device works
// through a few recordings in repeat mode with follow-read on, opening the next one whenever the
// last sentence of the current one is done, as the playlist does at the end of a file. Resident
// memory and open file descriptors are printed as it goes; they must stay flat once the first files
// have warmed the caches. Build with ECHOLOOP_SANITIZE=ON to have the sanitizers watch the hour.
// usage: echoloop_soak [MINUTES]   (exit 1 when memory or descriptors grew)
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QFile>

#include "bench/soak/ProcessUsage.h"
#include "player/core/CommandIds.h"
#include "tests/kit/ViewHarness.h"

namespace {

using echoloop::bench::CurrentUsage;
using echoloop::bench::ProcessUsage;
using echoloop::test::ViewHarness;
namespace Cmd = echoloop::player::Cmd;

constexpr int kStepMs = 50;
constexpr int kReportEveryMs = 5 * 60 * 1000;
// Allocators keep some slack; more than this after the warm-up is growth, not noise.
constexpr int64_t kRssSlackKiB = 8 * 1024;

struct Recording {
    const char* name;
    int rate;
    int channels;
};
// Different decoders and formats, four 3 s sentences each.
constexpr Recording kRecordings[] = {{"lesson1.wav", 44100, 1},
                                     {"lesson2.mp3", 44100, 2},
                                     {"lesson3.ogg", 22050, 1},
                                     {"lesson4.wma", 22050, 2}};

void WriteMarks(const QString& mediaPath) {
    QFile lrc(mediaPath.left(mediaPath.lastIndexOf(u'.')) + QStringLiteral(".lrc"));
    if (!lrc.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "soak: cannot write %s\n", qPrintable(lrc.fileName()));
        std::exit(2);
    }
    lrc.write("[ti:soak]\r\n[00:00.000]one\r\n[00:03.000]two\r\n[00:06.000]three\r\n[00:09.000]four\r\n");
}

// A voice the learner "speaks" into the next takes, so replays happen too.
std::vector<int16_t> Voice() {
    std::vector<int16_t> samples(44100 * 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(6000 * std::sin(2 * M_PI * 220.0 * double(i) / 44100));
    }
    return samples;
}

void Report(int64_t simulatedMs, int opened, const ProcessUsage& usage) {
    std::printf("soak: %3lld min  files opened %4d  rss %7.1f MiB  fds %3d\n",
                static_cast<long long>(simulatedMs / 60000), opened, double(usage.residentKiB) / 1024,
                usage.openFiles);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    const int64_t totalMs = int64_t(argc > 1 ? std::atoi(argv[1]) : 60) * 60 * 1000;
    ViewHarness h;
    h.settings->WriteInt("ITERATE", "TIMES", 2);
    h.settings->WriteInt("ITERATE", "INTERVAL", 100);
    h.settings->WriteInt("RECORD", "FOLLOW", 1);
    h.settings->WriteInt("PREFERENCE", "RECPROMPT", 0);
    h.Start();

    QStringList paths;
    for (const Recording& r : kRecordings) {
        paths << h.MakeWav(QString::fromLatin1(r.name), 12, r.rate, r.channels, 2500, 500);
        WriteMarks(paths.back());
    }

    int opened = 0;
    int64_t simulatedMs = 0;
    const auto openNext = [&] {
        if (!h.Open(paths[opened % paths.size()])) {
            std::fprintf(stderr, "soak: cannot open %s\n", qPrintable(paths[opened % paths.size()]));
            std::exit(2);
        }
        ++opened;
        // The manual device keeps what it played for tests to inspect; the soak does not need it.
        h.device->ClearPlayed();
        h.device->SetInputSamples(Voice());
        if (!h.view->m_repeatMode) {
            h.view->OnCommand(Cmd::RepeatMode);
            return;
        }
        // What the playlist does after opening its next file.
        h.view->SelectCurrentSentence();
        h.view->StartPlayback();
    };

    openNext();
    ProcessUsage baseline;
    int64_t nextReport = kReportEveryMs;
    while (simulatedMs < totalMs) {
        const int sentenceBefore = h.view->m_sentence;
        h.Advance(kStepMs);
        simulatedMs += kStepMs;
        // The tick that finishes the last sentence steps on to the first; that is the tick at which
        // the playlist opens its next file instead.
        if (sentenceBefore == h.view->m_markCount - 1 && h.view->m_sentence == 1) {
            openNext();
        }
        if (simulatedMs >= nextReport) {
            const ProcessUsage usage = CurrentUsage();
            if (nextReport == kReportEveryMs) {
                baseline = usage; // after the warm-up: every recording has been opened by now
            }
            Report(simulatedMs, opened, usage);
            nextReport += kReportEveryMs;
        }
    }
    h.Destroy();

    const ProcessUsage end = CurrentUsage();
    const int64_t grownKiB = end.residentKiB - baseline.residentKiB;
    const bool flat = grownKiB <= kRssSlackKiB && end.openFiles <= baseline.openFiles;
    std::printf("soak: %s  %lld min simulated, %d files opened, rss %+.1f MiB and fds %+d since minute %d\n",
                flat ? "PASS" : "FAIL", static_cast<long long>(simulatedMs / 60000), opened,
                double(grownKiB) / 1024, end.openFiles - baseline.openFiles, kReportEveryMs / 60000);
    return flat ? 0 : 1;
}
