/*
 * Edits the content of an editor and compares all of it, sample by sample, with a vector put
 * together from Ramp and Slice, along with regions, selection and format. Content arrives through
 * Load, through Paste from the clipboard that the context's editors share, or through Open on WAV
 * files encoded into the cache folder. Positions and lengths are counted in frames but the vectors
 * hold interleaved samples, so stereo content has two values per frame.
 */
#include <functional>

#include <QFile>

#include <gtest/gtest.h>

#include "engine/IEffects.h"
#include "engine/IFileInfo.h"
#include "engine/IRegions.h"
#include "engine/encode/MediaEncoder.h"
#include "tests/support/EditorFixture.h"

using echoloop::engine::EngineError;
using echoloop::engine::IEditor;
using echoloop::engine::IOpenObserver;

namespace echoloop::test {
namespace {

class EditorContentTest : public EditorFixture {
protected:
    // GetSamples begins at the selection start in selection mode and at the cursor otherwise, so
    // this switches the mode on and moves the start to 0 for the read. Start and mode are put back
    // afterwards, because tests check the selection after calling this. The samples are copied out
    // and don't depend on later edits.
    std::vector<int16_t> All(IEditor& target) {
        auto& selection = target.GetSelection();
        const bool mode = selection.GetSelectionMode();
        const uint32_t start = selection.GetSelStart();
        selection.SetSelectionMode(true);
        selection.SetSelStart(0);
        auto samples = target.GetSamples(selection.GetLength());
        selection.SetSelStart(start);
        selection.SetSelectionMode(mode);
        return {samples->data(), samples->data() + samples->size()};
    }
};

TEST_F(EditorContentTest, RegionsNumberByCreationAndMoveDownOnDelete) {
    Load(*editor, 8000, 1, Ramp(8000, 1));
    auto& regions = editor->GetRegions();
    EXPECT_EQ(regions.AddRegion(0, 100), 1);
    EXPECT_EQ(regions.AddRegion(500, 200), 2);
    EXPECT_EQ(regions.AddRegion(100, 400), 3);
    regions.SetCurrent(2);
    regions.DeleteRegion();
    ASSERT_EQ(regions.GetCount(), 2);
    // Region 3, which starts at 100, has moved down to number 2.
    EXPECT_EQ(regions.GetRegion(2).start, 100u);
    // Deleting leaves no region current, so a second delete has nothing to work on until
    // SetCurrent picks one.
    EXPECT_THROW(regions.DeleteRegion(), EngineError);
    regions.SetCurrent(2);
    regions.SetCurrentLength(50);
    EXPECT_EQ(regions.GetRegion(2).length, 50u);

    auto& selection = editor->GetSelection();
    // Region 2 now starts at 100 and is 50 long, which gives a selection of 100 to 150 and puts
    // the position at its start.
    selection.SelectRegion(2);
    EXPECT_EQ(selection.GetSelStart(), 100u);
    EXPECT_EQ(selection.GetSelEnd(), 150u);
    EXPECT_EQ(selection.GetPosition(), 100u);

    // Numbers start at 1 and two regions are left, so 0, 3 and -1 lie just outside or below the
    // range.
    for (int bad : {0, 3, -1}) {
        EXPECT_THROW(regions.SetCurrent(bad), EngineError) << bad;
        EXPECT_THROW(regions.GetRegion(bad), EngineError) << bad;
        EXPECT_THROW(selection.SelectRegion(bad), EngineError) << bad;
    }
    // The references to regions and selection stay usable after Close and then report an empty
    // state.
    editor->Close();
    EXPECT_EQ(regions.GetCount(), 0);
    EXPECT_EQ(selection.GetLength(), 0u);
}

TEST_F(EditorContentTest, ConversionsTruncateIn64Bits) {
    struct Case {
        int rate;
        int64_t frames, ms;
    };
    // 44099 frames at 44100 Hz are 999.98 ms and must give 999, and 12345 at 8000 Hz are 1543.125
    // ms. The three-hour case needs 476280000 * 1000 as an intermediate value, far more than 32
    // bits hold.
    const Case cases[] = {
        {44100, 44099, 999}, {44100, 476280000, 10800000}, {22050, 1, 0}, {8000, 12345, 1543}};
    for (const Case& c : cases) {
        auto instance = context.CreateEditor();
        instance->SetFormat(c.rate, 1);
        EXPECT_EQ(instance->GetSelection().SamplesToMs(c.frames), c.ms) << c.rate << " " << c.frames;
    }
    editor->SetFormat(44100, 2);
    // The opposite direction also passes through a product beyond 32 bits. Below, 1 ms is 44.1
    // frames and truncates to 44.
    EXPECT_EQ(editor->GetSelection().MsToSamples(10800000), 476280000);
    EXPECT_EQ(editor->GetSelection().MsToSamples(1), 44);
}

TEST_F(EditorContentTest, CopyPasteBetweenInstancesConvertsRateAndChannels) {
    std::vector<int16_t> stereo;
    for (int i = 0; i < 100; ++i) {
        stereo.push_back(int16_t(i * 100));
        stereo.push_back(int16_t(i * 100 + 50));
    }
    Load(*editor, 8000, 2, stereo);
    auto& source = editor->GetSelection();
    source.SetSelectionMode(true);
    source.SetSelStart(10);
    source.SetSelEnd(20);
    editor->Copy();

    auto target = context.CreateEditor();
    // Setting the format first makes Paste convert the clip to it, as the checks at the end
    // confirm.
    target->SetFormat(16000, 1);
    target->Paste();
    const auto pasted = All(*target);
    // Frames 10 to 19 are ten frames at 8000 Hz and become twenty at 16000 Hz.
    ASSERT_EQ(pasted.size(), 20u);
    for (size_t i = 0; i < pasted.size(); ++i) {
        // Mono is the channel average (i*100 + 25); every other frame lies halfway between two.
        const int frame = 10 + int(i / 2);
        // For i = 0 this is 1025, for i = 1 it is 1075, halfway to frame 11 at 1125. The last
        // value, i = 19, has no following frame to lean towards and stays at 1925.
        const int expected = frame * 100 + 25 + (i % 2 && frame < 19 ? 50 : 0);
        EXPECT_EQ(pasted[i], expected) << i;
    }
    EXPECT_EQ(target->GetFileInfo().GetSampleRate(), 16000);
    EXPECT_EQ(target->GetFileInfo().GetChannels(), 1);
}

TEST_F(EditorContentTest, PasteReplacesTheSelectionOrInsertsAtTheCursor) {
    const auto base = Ramp(100, 1);
    const auto clip = Ramp(10, 1, 777);
    context.SharedClipboard().Set(std::make_shared<engine::HeapPcm>(8000, 1, clip));
    struct Case {
        bool mode;
        uint32_t cursor, selStart, selEnd;
        uint64_t cutFrom, cutTo;
    };
    // The first case replaces frames 20 to 60 and ends with 70 frames. The second has selection
    // mode off, so the selection is ignored and the clip goes in at cursor 30. The third has an
    // empty selection at 50, and there the cursor at 45 decides, not the selection start.
    const Case cases[] = {{true, 0, 20, 60, 20, 60}, {false, 30, 20, 60, 30, 30}, {true, 45, 50, 50, 45, 45}};
    for (const Case& c : cases) {
        auto target = context.CreateEditor();
        target->SetFormat(8000, 1);
        // The one clipboard is used twice: it first carries the base content into the new editor,
        // then the clip under test.
        context.SharedClipboard().Set(std::make_shared<engine::HeapPcm>(8000, 1, base));
        target->Paste();
        context.SharedClipboard().Set(std::make_shared<engine::HeapPcm>(8000, 1, clip));
        auto& selection = target->GetSelection();
        selection.SetSelectionMode(false);
        selection.SetPosition(c.cursor);
        selection.SetSelectionMode(c.mode);
        selection.SetSelStart(c.selStart);
        selection.SetSelEnd(c.selEnd);
        target->Paste();

        auto expected = Slice(base, 1, 0, c.cutFrom);
        expected.insert(expected.end(), clip.begin(), clip.end());
        const auto tail = Slice(base, 1, c.cutTo, 100);
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(All(*target), expected) << c.mode << " " << c.cursor;
    }
}

TEST_F(EditorContentTest, PasteOverEverythingOfAnUnfixedInstanceKeepsTheClipFormat) {
    Load(*editor, 22050, 2, Ramp(2205, 2));
    EXPECT_EQ(editor->GetFileInfo().GetSampleRate(), 22050);
    EXPECT_EQ(editor->GetFileInfo().GetChannels(), 2);
    EXPECT_EQ(All(*editor), Ramp(2205, 2));
}

TEST_F(EditorContentTest, DeleteRemovesOnlyTheSelection) {
    Load(*editor, 8000, 2, Ramp(100, 2));
    auto& selection = editor->GetSelection();
    selection.SetSelectionMode(true);
    selection.SetSelStart(10);
    selection.SetSelEnd(90);
    editor->Delete();
    // Slice takes frames, so ten frames from each end remain, 40 values in stereo.
    auto expected = Slice(Ramp(100, 2), 2, 0, 10);
    const auto tail = Slice(Ramp(100, 2), 2, 90, 100);
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(All(*editor), expected);
    // The selection collapses to its start, where the removed part used to be.
    EXPECT_EQ(selection.GetSelStart(), 10u);
    EXPECT_EQ(selection.GetSelEnd(), 10u);
}

TEST_F(EditorContentTest, GetSamplesStartsAtTheSelectionAndOutlivesEdits) {
    const auto content = Ramp(1000, 2);
    Load(*editor, 8000, 2, content);
    auto& selection = editor->GetSelection();
    selection.SetSelectionMode(true);
    selection.SetSelStart(900);
    selection.SetSelEnd(1000);
    auto samples = editor->GetSamples(500); // clamped to the 100 frames that exist
    ASSERT_EQ(samples->size(), 200u);
    // The samples were taken before this and are compared after it, so they must not change or go
    // away with the deleted content.
    editor->Delete();
    EXPECT_EQ(std::vector<int16_t>(samples->data(), samples->data() + samples->size()),
              Slice(content, 2, 900, 1000));

    // With selection mode off the read starts at the cursor, and 900 of the 1000 frames are left.
    selection.SetSelectionMode(false);
    selection.SetPosition(0);
    auto whole = editor->GetSamples(900);
    EXPECT_EQ(std::vector<int16_t>(whole->data(), whole->data() + whole->size()), Slice(content, 2, 0, 900));
}

TEST_F(EditorContentTest, TempoStretchesTheContentAndKeepsAWholeSelectionWhole) {
    Load(*editor, 44100, 1, Ramp(44100, 1));
    auto& selection = editor->GetSelection();
    selection.SetSelectionMode(true);
    selection.SetSelStart(0);
    selection.SetSelEnd(44100);
    editor->GetEffects().SetTempo(50.0f);
    const uint32_t length = selection.GetLength();
    // Half the tempo doubles the length, from 44100 to about 88200 frames; 5 percent of leeway is
    // allowed because the stretched length isn't exact.
    EXPECT_NEAR(double(length), 88200.0, 4410.0);
    EXPECT_EQ(selection.GetSelStart(), 0u);
    EXPECT_EQ(selection.GetSelEnd(), length);
    EXPECT_THROW(editor->GetEffects().SetTempo(0.0f), EngineError);
}

TEST_F(EditorContentTest, InsertSilenceGoesInAtTheCursor) {
    Load(*editor, 8000, 1, Ramp(100, 1));
    auto& selection = editor->GetSelection();
    selection.SetPosition(40);
    editor->GetEffects().InsertSilence(5); // 40 frames at 8000 Hz
    auto expected = Slice(Ramp(100, 1), 1, 0, 40);
    // Growing the 40 values to 80 appends the 40 zero frames; in mono a value is a frame.
    expected.resize(80, 0);
    const auto tail = Slice(Ramp(100, 1), 1, 40, 100);
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(All(*editor), expected);
    // The cursor ends up behind the inserted silence, at 40 + 40.
    EXPECT_EQ(selection.GetPosition(), 80u);
}

TEST_F(EditorContentTest, SetFormatNeedsAnEmptyInstance) {
    Load(*editor, 8000, 1, Ramp(10, 1));
    EXPECT_THROW(editor->SetFormat(44100, 1), EngineError);
    editor->Close();
    editor->SetFormat(11025, 1);
    EXPECT_EQ(editor->GetFileInfo().GetSampleRate(), 11025);
    // The editor is still empty here, so it is the channel count of 6 that is refused, not
    // existing content.
    EXPECT_THROW(editor->SetFormat(44100, 6), EngineError);
}

// The display reads the shared samples on its own thread while the learner closes the file, opens
// another or edits: what it holds must stay the content it took, in a decoded file's mapping too.
TEST_F(EditorContentTest, SharedSamplesOutliveCloseOpenAndEdits) {
    EXPECT_EQ(editor->SharedSamples(), nullptr) << "nothing to share while empty";
    const QString first = cache.filePath("first.wav");
    const QString second = cache.filePath("second.wav");
    const auto content = Ramp(20000, 2);
    engine::EncodeMediaFile(first, content.data(), 20000, 22050, 2, {});
    engine::EncodeMediaFile(second, Ramp(5000, 2, 7).data(), 5000, 22050, 2, {});
    const auto values = [](const std::shared_ptr<const engine::PcmBuffer>& pcm) {
        return std::vector<int16_t>(pcm->data(), pcm->data() + pcm->values());
    };
    // Each change runs on a freshly opened first file, because the one before has closed, replaced
    // or edited the content.
    const std::vector<std::function<void()>> changes = {
        [&] { editor->Close(); },
        [&] { editor->Open(second); },
        [&] {
            editor->GetSelection().SetPosition(10);
            editor->GetEffects().InsertSilence(5);
        },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        editor->Open(first);
        const std::shared_ptr<const engine::PcmBuffer> held = editor->SharedSamples();
        ASSERT_NE(held, nullptr);
        changes[i]();
        // While held keeps the old buffer alive its address can't be reused, so a different
        // pointer really means a different buffer.
        EXPECT_NE(editor->SharedSamples(), held) << "change " << i << " makes a new buffer";
        EXPECT_EQ(held->channels(), 2);
        EXPECT_EQ(values(held), content) << "change " << i;
    }
}

// Counts how often an open reports its end. The test below relies on one such call per Open,
// whether it succeeds or fails.
class CountingObserver : public IOpenObserver {
public:
    bool OnOpenProgress(int) override { return true; }
    void OnOpenDone() override { ++done; }
    int done = 0;
};

TEST_F(EditorContentTest, OpenDecodesAFileAndAFailedOpenChangesNothing) {
    const QString wav = cache.filePath("tone.wav");
    const auto content = Ramp(11025, 2);
    engine::EncodeMediaFile(wav, content.data(), 11025, 22050, 2, {});
    CountingObserver observer;
    editor->SetOpenObserver(&observer);
    editor->Open(wav);
    EXPECT_EQ(observer.done, 1);
    EXPECT_EQ(editor->GetFileInfo().GetSampleRate(), 22050);
    EXPECT_EQ(All(*editor), content);

    // Sets up the state that the failed opens must leave alone: one region of 100 to 300,
    // selected, and the format text read below.
    editor->GetRegions().AddRegion(100, 200);
    auto& selection = editor->GetSelection();
    selection.SetSelectionMode(true);
    selection.SelectRegion(1);
    const QString format = editor->GetFileInfo().GetFormatText();

    const QString garbage = cache.filePath("garbage.mp3");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    // Without closing, the bytes could still sit in the buffer when Open reads the file.
    file.close();
    // Two ways to fail: a file that exists but holds no audio, and a path with no file.
    for (const QString& bad : {garbage, cache.filePath("missing.wav")}) {
        EXPECT_THROW(editor->Open(bad), EngineError) << bad.toStdString();
        EXPECT_EQ(All(*editor), content);
        EXPECT_EQ(editor->GetRegions().GetCount(), 1);
        EXPECT_EQ(selection.GetSelStart(), 100u);
        EXPECT_EQ(selection.GetSelEnd(), 300u);
        EXPECT_EQ(editor->GetFileInfo().GetFormatText(), format);
    }
    // One successful open and two failed ones.
    EXPECT_EQ(observer.done, 3);
}

} // namespace
} // namespace echoloop::test
