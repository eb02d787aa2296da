#include "resume/core/ResumeMemory.h"

#include <gtest/gtest.h>

namespace echoloop::resume {
namespace {

FileIdentity File(int n, int64_t size = 1000, int64_t mtime = 42) {
    return {"/lessons/" + QByteArray::number(n) + ".mp3", size, mtime};
}

ResumePlace Place(int sentence) {
    return {sentence, 100, true, 0};
}

TEST(ResumeMemory, KeepsTheMostRecent500) {
    ResumeMemory memory;
    for (int n = 1; n <= 501; ++n) {
        memory.Remember(File(n), Place(n % 7 + 1));
    }
    EXPECT_EQ(memory.Entries().size(), ResumeMemory::kMaxFiles);
    EXPECT_FALSE(memory.Find(File(1)).has_value()); // left longest ago: dropped
    EXPECT_EQ(memory.Find(File(2)), Place(2 % 7 + 1));
    EXPECT_EQ(memory.Find(File(501)), Place(501 % 7 + 1));

    // Leaving file 2 again makes it the most recent; file 3 is now the oldest and goes next.
    memory.Remember(File(2), Place(5));
    memory.Remember(File(502), Place(1));
    EXPECT_EQ(memory.Find(File(2)), Place(5));
    EXPECT_FALSE(memory.Find(File(3)).has_value());
    EXPECT_EQ(memory.Entries().front().file, File(502));
}

TEST(ResumeMemory, AChangedFileIsAnotherRecording) {
    ResumeMemory memory;
    memory.Remember(File(1), Place(4));
    const struct {
        FileIdentity file;
        bool found;
    } cases[] = {
        {File(1), true},
        {File(1, 1001), false},     // another size
        {File(1, 1000, 43), false}, // another modification time
        {File(2), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(memory.Find(c.file).has_value(), c.found) << c.file.path.constData() << ' ' << c.file.size;
    }
    // The changed file's place replaces the old one instead of sitting beside it.
    memory.Remember(File(1, 1001), Place(2));
    EXPECT_EQ(memory.Entries().size(), 1u);
    EXPECT_EQ(memory.Find(File(1, 1001)), Place(2));
}

TEST(ResumeMemory, ReadEntriesAreBoundedAndUnique) {
    std::vector<ResumeEntry> entries;
    for (int n = 0; n < 600; ++n) {
        entries.push_back({File(n % 550), Place(1)});
    }
    const ResumeMemory memory(entries);
    EXPECT_EQ(memory.Entries().size(), ResumeMemory::kMaxFiles);
    EXPECT_EQ(memory.Entries().back().file, File(499));
}

} // namespace
} // namespace echoloop::resume

namespace echoloop::resume {
namespace {

TEST(ResumeMemoryScores, BestAndLastAreKeptWithThePlaceOfThatVeryRecording) {
    const FileIdentity file{"/lesson.mp3", 1000, 42};
    ResumeMemory memory;
    EXPECT_FALSE(memory.ScoresOf(file, 2));
    memory.RecordScore(file, 2, 70);
    memory.RecordScore(file, 2, 85);
    memory.RecordScore(file, 2, 60);
    EXPECT_EQ(memory.ScoresOf(file, 2), (SentenceScores{85, 60}));
    EXPECT_FALSE(memory.ScoresOf(file, 3));
    // Leaving the recording keeps its scores with its place.
    memory.Remember(file, ResumePlace{4, 100, true, 0});
    EXPECT_EQ(memory.ScoresOf(file, 2), (SentenceScores{85, 60}));
    EXPECT_EQ(memory.Find(file)->sentence, 4);
    // The file changed on disk: another recording, whose history starts anew.
    const FileIdentity changed{"/lesson.mp3", 1001, 43};
    memory.Remember(changed, ResumePlace{});
    EXPECT_FALSE(memory.ScoresOf(changed, 2));
}

} // namespace
} // namespace echoloop::resume
