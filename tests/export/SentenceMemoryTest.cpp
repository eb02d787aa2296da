// How much memory writing one sentence file takes, seen through the allocations of this thread.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/decode/MediaDecoder.h"
#include "export/core/SentenceWriter.h"

namespace {

// The largest single allocation made by the counting thread while it counts.
thread_local bool t_counting = false;
thread_local size_t t_largest = 0;

void* Allocate(size_t size) noexcept {
    if (t_counting) {
        t_largest = std::max(t_largest, size);
    }
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(size_t size) {
    if (void* block = Allocate(size)) {
        return block;
    }
    throw std::bad_alloc();
}

} // namespace

// Every form of the plain operators is replaced, so each block is freed by the form that made it.
// The aligned forms stay the library's own, in pairs.
void* operator new(size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

namespace {

using namespace echoloop::library;

// A sentence of two seconds of stereo tone with the longest pause, five times as long: neither
// the sentence nor its pause may be held as samples of their own, or a ten-minute sentence at
// 500 % needs gigabytes on every worker.
TEST(SentenceMemoryTest, ASentenceAndItsPauseNeedNoBufferOfTheirOwn) {
    constexpr int kRate = 44100;
    constexpr int kChannels = 2;
    constexpr uint32_t kSentence = 2 * kRate;
    std::vector<int16_t> recording(size_t(kSentence + 200) * kChannels);
    for (size_t i = 0; i < recording.size(); ++i) {
        recording[i] = int16_t((i * 37) % 8000);
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SentenceJob job;
    job.cut = CutSentence(100, 100 + kSentence, 500, kRate);
    job.stem = dir.filePath("unit501");
    job.title = "unit501";
    ASSERT_EQ(job.cut.silenceMs, 10000);
    const RecordingPcm pcm{recording.data(), kSentence + 200, kRate, kChannels};

    t_largest = 0;
    t_counting = true;
    WriteSentenceFiles(job, pcm, {kRate, 128, kChannels}, 2);
    t_counting = false;

    // A second of the recording is far less than the sentence (2 s) or its pause (10 s).
    const size_t second = size_t(kRate) * kChannels * sizeof(int16_t);
    EXPECT_LT(t_largest, second);
    for (const char* copy : {"unit5010.mp3", "unit5011.mp3"}) {
        const auto decoded = echoloop::engine::DecodeMediaFile(dir.filePath(copy), {});
        ASSERT_TRUE(decoded.pcm) << copy;
        EXPECT_NEAR(double(decoded.pcm->frames()), double(kSentence + job.cut.silenceFrames), 1152.0) << copy;
    }
}

} // namespace
