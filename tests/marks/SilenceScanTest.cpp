#include "marks/core/SilenceScan.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "tests/support/TestSignals.h"

using echoloop::marks::AppendEndMark;
using echoloop::marks::FinishSplitMarks;
using echoloop::marks::kMaxMarks;
using echoloop::marks::ScanForSentences;
using echoloop::marks::SilenceScanInput;
using echoloop::marks::SilenceScanResult;
using echoloop::marks::SplitFailed;
using echoloop::test::Levels;

namespace {

using Segment = echoloop::test::LevelStretch;

constexpr int kLoud = 20000;

SilenceScanResult Scan(const std::vector<int16_t>& values, int channels, int rate, bool adapt,
                       int noise = 4) {
    SilenceScanInput in;
    in.samples = values.data();
    in.frames = values.size() / static_cast<size_t>(channels);
    in.channels = channels;
    in.rate = rate;
    in.noiseLevel = noise;
    in.autoAdapt = adapt;
    return ScanForSentences(in);
}

// At 1000 Hz mono: minimum sentence 910 values, window 320, probe step 3. Windows start at
// 910, 1230, 1550, 1870, 2190, 2510, 2830, ...
constexpr uint64_t kMin = 910;
constexpr uint64_t kWin = 320;

TEST(SilenceScan, WindowSizesFollowRateAndChannels) {
    struct Case {
        int rate, channels;
        int32_t minLength, window;
    };
    for (const Case& c : {Case{44100, 1, 40131, 14112}, Case{44100, 2, 80262, 28224},
                          Case{8000, 1, 7280, 2560}, Case{22050, 2, 40131, 14112}}) {
        const std::vector<int16_t> values(static_cast<size_t>(c.rate) * c.channels * 2, 0);
        const SilenceScanResult r = Scan(values, c.channels, c.rate, false);
        EXPECT_EQ(r.minSentenceLength, c.minLength) << c.rate << "/" << c.channels;
        EXPECT_EQ(r.splitWindow, c.window) << c.rate << "/" << c.channels;
        EXPECT_FALSE(r.tooShort);
    }
}

TEST(SilenceScan, MarkLiesOneWindowIntoEachPause) {
    // Speech until a window boundary, a pause of three windows, speech again: the first quiet
    // window arms, the second makes the mark at its own start.
    const uint64_t pause1 = kMin + 5 * kWin; // 2510
    const std::vector<Segment> layout{
        {pause1, kLoud}, {3 * kWin, 0}, {4000, kLoud}, {3 * kWin, 0}, {3000, kLoud}};
    for (int channels : {1, 2}) {
        const SilenceScanResult r = Scan(Levels(layout, channels), channels, 1000, false);
        ASSERT_EQ(r.marks.size(), 3u) << channels;
        EXPECT_EQ(r.marks[0], 1u);
        EXPECT_EQ(r.marks[1], pause1 + kWin);
        // After the mark at 2830 the scan resumes at 2830 + 910 + 320 = 4060; the second pause
        // starts at 2510 + 960 + 4000 = 7470, whose window boundaries are 7260 + 320k: the window
        // [7580, 7900) is the first wholly quiet one, so [7900, 8220) carries the mark.
        EXPECT_EQ(r.marks[2], 7900u);
        EXPECT_EQ(r.passes, 1);
        EXPECT_EQ(r.threshold, 400);
    }
}

TEST(SilenceScan, SilentFileIsCutAtItsSecondQuietWindow) {
    const SilenceScanResult r = Scan(std::vector<int16_t>(5000, 0), 1, 1000, false);
    EXPECT_EQ(r.marks, (std::vector<uint32_t>{1, static_cast<uint32_t>(kMin + kWin)}));
}

TEST(SilenceScan, PauseOfLessThanTwoWindowsGetsNoMark) {
    const std::vector<Segment> layout{{kMin + 5 * kWin, kLoud}, {kWin + kWin / 2, 0}, {5000, kLoud}};
    const SilenceScanResult r = Scan(Levels(layout, 1), 1, 1000, false);
    EXPECT_EQ(r.marks, std::vector<uint32_t>{1});
}

TEST(SilenceScan, FiveLoudProbesAreStillQuietAndTheThresholdIsExclusive) {
    // A pause in which 5 probes of every window are loud, or all probes sit exactly at the
    // threshold, still counts as a pause; 6 loud probes make it speech.
    struct Case {
        int loudProbes;
        int level;
        bool marked;
    };
    for (const Case& c : {Case{5, kLoud, true}, Case{100, 400, true}, Case{6, kLoud, false}}) {
        std::vector<int16_t> v = Levels({{kMin + 5 * kWin, kLoud}, {10 * kWin, 0}, {2000, kLoud}}, 1);
        for (uint64_t w = kMin + 5 * kWin; w < kMin + 15 * kWin; w += kWin) {
            for (int p = 0; p < c.loudProbes && p * 3 < static_cast<int>(kWin); ++p) {
                v[w + static_cast<uint64_t>(p) * 3] = static_cast<int16_t>(p % 2 ? -c.level : c.level);
            }
        }
        const SilenceScanResult r = Scan(v, 1, 1000, false);
        EXPECT_EQ(r.marks.size() > 1, c.marked) << c.loudProbes << " probes at " << c.level;
    }
}

TEST(SilenceScan, MinusFullScaleCountsAsLoud) {
    std::vector<int16_t> v(20000, 0);
    for (size_t i = 0; i < v.size(); ++i) {
        v[i] = (i / 2500) % 2 == 0 ? int16_t{-32768} : int16_t{0};
    }
    SilenceScanInput in{v.data(), v.size(), 1, 1000, 327, false};
    // Threshold 32700: only the full-scale negative values exceed it.
    const SilenceScanResult r = ScanForSentences(in);
    EXPECT_GT(r.marks.size(), 2u);
}

TEST(SilenceScan, MarksKeepMinimumDistance) {
    // Bursts and gaps shorter than the minimum spacing: each mark needs, after the previous one,
    // the minimum length plus one voiced and two quiet windows.
    std::vector<Segment> layout{{kMin, kLoud}};
    for (int i = 0; i < 60; ++i) {
        layout.push_back({700, 0});
        layout.push_back({500, kLoud});
    }
    const SilenceScanResult r = Scan(Levels(layout, 1), 1, 1000, false);
    ASSERT_GT(r.marks.size(), 5u);
    for (size_t i = 2; i < r.marks.size(); ++i) {
        EXPECT_GE(r.marks[i] - r.marks[i - 1], kMin + 3 * kWin) << i;
    }
}

TEST(SilenceScan, ThresholdFollowsNoiseLevelWithoutAdapting) {
    // Pauses filled with noise of 1000: noise level 4 (400) hears no pause, 11 (1100) does.
    std::vector<Segment> layout{{kMin, kLoud}};
    for (int i = 0; i < 10; ++i) {
        layout.push_back({1200, 1000});
        layout.push_back({2000, kLoud});
    }
    const std::vector<int16_t> v = Levels(layout, 1);
    EXPECT_EQ(Scan(v, 1, 1000, false, 4).marks.size(), 1u);
    const SilenceScanResult r = Scan(v, 1, 1000, false, 11);
    EXPECT_EQ(r.threshold, 1100);
    EXPECT_EQ(r.marks.size(), 11u);
}

TEST(SilenceScan, AdaptiveLadderClimbsAbovePauseNoise) {
    // Pauses at 3000: 400 and 1950 hear none, 3500 finds every one and stops the ladder.
    std::vector<Segment> layout{{kMin, kLoud}};
    for (int i = 0; i < 10; ++i) {
        layout.push_back({1200, 3000});
        layout.push_back({2000, kLoud});
    }
    const SilenceScanResult r = Scan(Levels(layout, 1), 1, 1000, true);
    EXPECT_EQ(r.passes, 3);
    EXPECT_EQ(r.threshold, 3500);
    EXPECT_EQ(r.marks.size(), 11u);
    EXPECT_FALSE(SplitFailed(r));
}

TEST(SilenceScan, LongSentencesKeepTheLadderClimbing) {
    // Every sentence is longer than 11 s, so no threshold gives an acceptable split: all seven
    // passes run and the last one's marks stand.
    std::vector<Segment> layout{{kMin, kLoud}};
    for (int i = 0; i < 8; ++i) {
        layout.push_back({1200, 0});
        layout.push_back({12000, kLoud});
    }
    const SilenceScanResult strict = Scan(Levels(layout, 1), 1, 1000, true);
    EXPECT_EQ(strict.passes, 7);
    EXPECT_EQ(strict.threshold, 9700);
    EXPECT_EQ(strict.marks.size(), 9u);
}

TEST(SilenceScan, MusicFailsAfterSevenThresholds) {
    const SilenceScanResult r = Scan(Levels({{300000, 12000}}, 2), 2, 1000, true);
    EXPECT_EQ(r.passes, 7);
    EXPECT_EQ(r.threshold, 9700);
    EXPECT_TRUE(SplitFailed(r));
    SilenceScanResult copy = r;
    EXPECT_FALSE(FinishSplitMarks(copy, 300000));
    EXPECT_TRUE(copy.marks.empty());
}

TEST(SilenceScan, GivesUpWhenNothingFoundInFirst272Seconds) {
    // Speech for 300 s, then a pause: the pass ends before reaching it.
    const SilenceScanResult r = Scan(Levels({{300000, kLoud}, {5000, 0}, {5000, kLoud}}, 1), 1, 1000, false);
    EXPECT_EQ(r.marks, std::vector<uint32_t>{1});
}

TEST(SilenceScan, TooShortFileIsNotScanned) {
    for (uint64_t frames : {uint64_t{0}, kMin}) {
        const std::vector<int16_t> v(frames + 1, 0);
        SilenceScanInput in{v.data(), frames, 1, 1000, 4, true};
        const SilenceScanResult r = ScanForSentences(in);
        EXPECT_TRUE(r.tooShort);
        EXPECT_TRUE(r.marks.empty());
        EXPECT_EQ(r.passes, 0);
    }
}

TEST(SilenceScan, EndsForRatesThatGiveAZeroWindow) {
    // At 1-3 Hz the window and the minimum length come out 0; the scan must still move on.
    const std::vector<int16_t> v(2000, 0);
    for (int rate : {1, 2, 3}) {
        SilenceScanInput in{v.data(), v.size(), 1, rate, 4, true};
        const SilenceScanResult r = ScanForSentences(in);
        EXPECT_EQ(r.splitWindow, 0) << rate;
        EXPECT_LE(r.passes, 7) << rate;
    }
}

std::vector<Segment> PulsedLayout(int sentences, int longEvery) {
    std::vector<Segment> layout{{kMin, kLoud}};
    for (int i = 0; i < sentences; ++i) {
        layout.push_back({1000, 0});
        layout.push_back({(longEvery > 0 && i % longEvery == 0) ? 12000u : 1500u, kLoud});
    }
    return layout;
}

TEST(SilenceScan, StopsAtNineHundredMarks) {
    const SilenceScanResult r = Scan(Levels(PulsedLayout(1000, 0), 1), 1, 1000, false);
    EXPECT_TRUE(r.hitLimit);
    EXPECT_EQ(r.marks.size(), static_cast<size_t>(kMaxMarks));
    EXPECT_EQ(r.passes, 1);
    // A full list gets no end mark.
    std::vector<uint32_t> marks = r.marks;
    EXPECT_FALSE(AppendEndMark(marks, 10'000'000, r.minSentenceLength));
    EXPECT_EQ(marks.size(), static_cast<size_t>(kMaxMarks));
}

TEST(SilenceScan, LimitInAdaptiveModeLeavesThreeMorePasses) {
    // Every 19th sentence is long, so a full pass has 48 long sentences (48 × 20 ≥ 900) and is
    // rejected. The level 5000 is speech up to the threshold 3500; each pass hitting the limit
    // restarts the count at 3, so passes at 5050, 6600 and 8150 follow and the last one stands.
    const std::vector<int16_t> v = Levels(
        [] {
            std::vector<Segment> layout{{kMin, 5000}};
            for (int i = 0; i < 1000; ++i) {
                layout.push_back({1000, 0});
                layout.push_back({i % 19 == 0 ? 12000u : 1500u, 5000});
            }
            return layout;
        }(),
        1);
    const SilenceScanResult r = Scan(v, 1, 1000, true);
    EXPECT_TRUE(r.hitLimit);
    EXPECT_EQ(r.passes, 6);
    EXPECT_EQ(r.threshold, 8150);
    EXPECT_EQ(r.marks.size(), 2u); // nothing is speech at 8150: one mark in the second window
}

TEST(SilenceScan, EndMarkOnlyWhenMoreThanMinimumFollows) {
    struct Case {
        std::vector<uint32_t> marks;
        uint32_t length;
        bool appended;
    };
    const Case cases[] = {
        {{1, 5000}, 5000 + 910, false},
        {{1, 5000}, 5000 + 911, true},
        {{1, 5000}, 5000, false},
        {{1, 5000}, 4000, false}, // a length before the last mark never wraps around
        {{}, 5000, false},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> marks = c.marks;
        EXPECT_EQ(AppendEndMark(marks, c.length, 910), c.appended) << c.length;
        EXPECT_EQ(marks.size(), c.marks.size() + (c.appended ? 1 : 0));
        if (c.appended) {
            EXPECT_EQ(marks.back(), c.length);
        }
    }
}

TEST(SilenceScan, FinishAppendsEndMarkToUsefulSplit) {
    std::vector<Segment> layout{{kMin, kLoud}};
    for (int i = 0; i < 8; ++i) {
        layout.push_back({1200, 0});
        layout.push_back({2000, kLoud});
    }
    const std::vector<int16_t> v = Levels(layout, 1);
    SilenceScanResult r = Scan(v, 1, 1000, true);
    ASSERT_EQ(r.marks.size(), 9u);
    const uint32_t lastPause = r.marks.back();
    ASSERT_TRUE(FinishSplitMarks(r, static_cast<uint32_t>(v.size())));
    EXPECT_EQ(r.marks.size(), 10u);
    EXPECT_EQ(r.marks.back(), v.size());
    EXPECT_LT(lastPause, r.marks.back());
}

TEST(SilenceScan, TenHourStereoFileIsScannedToTheEnd) {
    // 10 h of 44100 Hz stereo is 3.2e9 values, past any 32-bit signed index. The file is one
    // block of 270 s (speech, then a 10 s pause) mapped again and again, so it costs one block of
    // memory.
    constexpr uint64_t kRate = 44100;
    constexpr uint64_t kFrames = 10 * 3600 * kRate;
    constexpr size_t kBlockBytes = 2907 * 16384;
    constexpr uint64_t kBlockFrames = kBlockBytes / 4;
    constexpr uint64_t kPauseFrames = 10 * kRate;
    constexpr size_t kTotalBytes = (kFrames * 4 + 4095) / 4096 * 4096;

    const int fd = memfd_create("scan-block", 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, kBlockBytes), 0);
    void* block = mmap(nullptr, kBlockBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ASSERT_NE(block, MAP_FAILED);
    auto* blockValues = static_cast<int16_t*>(block);
    for (uint64_t i = 0; i < (kBlockFrames - kPauseFrames) * 2; ++i) {
        blockValues[i] = static_cast<int16_t>((i / 2) % 2 ? -kLoud : kLoud);
    }
    munmap(block, kBlockBytes);

    void* whole = mmap(nullptr, kTotalBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(whole, MAP_FAILED);
    auto* base = static_cast<char*>(whole);
    for (size_t offset = 0; offset < kTotalBytes; offset += kBlockBytes) {
        const size_t length = std::min(kBlockBytes, kTotalBytes - offset);
        ASSERT_NE(mmap(base + offset, length, PROT_READ, MAP_SHARED | MAP_FIXED, fd, 0), MAP_FAILED);
    }
    close(fd);

    SilenceScanInput in{
        reinterpret_cast<const int16_t*>(base), kFrames, 2, static_cast<int>(kRate), 4, false};
    const SilenceScanResult r = ScanForSentences(in);
    munmap(whole, kTotalBytes);

    const uint64_t blocks =
        kFrames / kBlockFrames + (kFrames % kBlockFrames > kBlockFrames - kPauseFrames ? 1 : 0);
    ASSERT_EQ(r.marks.size(), blocks + 1);
    for (uint64_t k = 0; k < blocks; ++k) {
        const uint64_t pauseStart = k * kBlockFrames + kBlockFrames - kPauseFrames;
        EXPECT_GE(r.marks[k + 1], pauseStart + 14112 / 2) << k;
        EXPECT_LE(r.marks[k + 1], pauseStart + 3 * 14112) << k;
    }
    EXPECT_GT(r.marks.back(), 9 * 3600 * kRate);
}

} // namespace
