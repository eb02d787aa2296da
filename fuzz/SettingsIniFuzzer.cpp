// An INI file of any content read through the settings store's typed reads, as the program reads
// its settings at start-up: every number, string and binary value of the key table, the indexed
// entries their counts announce, and the binary values through their decoders into what they size.
#include <algorithm>
#include <cstdlib>

#include "fuzz/ScratchFile.h"
#include "player/core/ViewLayout.h"
#include "playlist/core/PositionFile.h"
#include "settings/SettingsStore.h"
#include "shortcuts/core/ShortcutRecords.h"
#include "subtitles/core/StyleBlobs.h"

namespace {

// These are read for the reading alone: the loop drops the values, so only a failure inside Read
// shows up. The counts of entries and the playlist position are read again further down, where
// their values matter.
constexpr IntKey kIntKeys[] = {
    Keys::ViewMaximized,   Keys::ViewLeft,         Keys::ViewTop,          Keys::ViewRight,
    Keys::ViewBottom,      Keys::ViewType,         Keys::ViewRecVolume,    Keys::PrefAutoJump,
    Keys::PrefRecPrompt,   Keys::PrefAutoAdapt,    Keys::PrefUnicode,      Keys::PrefGlobalSpeed,
    Keys::PrefRatio,       Keys::PrefJuku,         Keys::PrefAutoCollect,  Keys::PrefCloseLyric,
    Keys::PrefWinStyle,    Keys::RecordFollow,     Keys::IterateTimes,     Keys::IterateInterval,
    Keys::MarksSilence,    Keys::WindowStep,       Keys::WalkmanLrcName,   Keys::PlaylistCount,
    Keys::PlaylistPos,     Keys::PlaylistSortType, Keys::CollectFoldCount, Keys::CollectFileCount,
    Keys::AccelHotAddMark, Keys::AccelHotDelMark,  Keys::ToolCount,        Keys::TimerRestDays,
};
constexpr StringKey kStringKeys[] = {Keys::TitleSaying, Keys::WalkmanTool, Keys::HelpHomepage,
                                     Keys::HelpPartner};
// Fonts and colours are listed apart because each list goes through its own decoder; a key belongs
// in the list whose decoder fits its value.
constexpr BinaryKey kFontKeys[] = {Keys::ViewBarFont, Keys::ViewEditFont};
constexpr BinaryKey kColorKeys[] = {Keys::ViewBarColor, Keys::ViewEditColor, Keys::ViewBarBackColor,
                                    Keys::ViewBackColor};

// Indexed entries are read up to their count; a hostile count must not make the fuzzer crawl.
constexpr int kMaxEntries = 64;

// Aborting, unlike assert, also works in builds with NDEBUG, and the fuzzer keeps the input that
// caused it.
void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void ReadEntries(const SettingsStore& store, const char* section, int count) {
    // A negative count reads nothing, and a count of 1000 reads entries 0 to 63.
    for (int i = 0; i < std::clamp(count, 0, kMaxEntries); ++i) {
        store.ReadString(QString::fromLatin1(section), Keys::EntryKey(i));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace echoloop;
    // Static, so one folder serves the whole run and each input overwrites the last one's file.
    static fuzz::ScratchFile scratch;
    // The store is built anew for each input, after its file is written, so no input sees the
    // settings of another.
    const SettingsStore store(scratch.Write(data, size, QStringLiteral("ini")));

    for (const IntKey& key : kIntKeys) {
        store.Read(key);
    }
    for (const StringKey& key : kStringKeys) {
        store.Read(key);
    }
    for (const BinaryKey& key : kFontKeys) {
        const QByteArray value = store.Read(key);
        const std::optional<subtitles::LogFont> font = subtitles::DecodeLogFont(value);
        // Holds both ways: a value that is not empty must decode, and an empty one must not. As
        // the decoder takes a single length, a stored font of another length must not come out of
        // Read as it stands.
        Check(font.has_value() == !value.isEmpty());
        // The height comes from the file and may be any number the font holds, negative or huge,
        // yet the bar must stay within its bounds. Without a font, 0 stands in for the height.
        const int barHeight = player::SubtitleBarHeight(font ? font->height : 0);
        Check(barHeight >= 5 && barHeight <= player::kMaxSubtitleBarHeight);
    }
    for (const BinaryKey& key : kColorKeys) {
        const QByteArray value = store.Read(key);
        Check(subtitles::DecodeColorRef(value).has_value() == !value.isEmpty());
    }
    const QByteArray accel = store.Read(Keys::AccelValue);
    Check(shortcuts::DecodeShortcutTable(accel).has_value() == !accel.isEmpty());

    // Kept as read, without the bound on entries, because the position below is checked against
    // the full count.
    const int playlistCount = store.Read(Keys::PlaylistCount);
    ReadEntries(store, Keys::kPlaylistSection, playlistCount);
    ReadEntries(store, Keys::kCollectFoldSection, store.Read(Keys::CollectFoldCount));
    ReadEntries(store, Keys::kCollectFileSection, store.Read(Keys::CollectFileCount));
    const int32_t position = playlist::TakeOverPosition(store.Read(Keys::PlaylistPos), playlistCount);
    // With a count of 5 the position may be 0 to 4; with a count of 0 or less only 0 passes.
    Check(position == 0 || (position > 0 && position < playlistCount));
    // From here on the loops have fixed bounds, so the file decides only what the entries hold,
    // not how many are read.
    for (int i = 0; i < shortcuts::kShortcutRecordCount; ++i) {
        store.ReadString(QString::fromLatin1(Keys::kAccelStringSection), Keys::AccelStringKey(i));
    }
    for (int i = 0; i < 8; ++i) {
        store.ReadString(QString::fromLatin1(Keys::kToolSection), Keys::ToolKey(i));
    }
    // Timer sections are numbered from 1, unlike the entries above.
    for (int timer = 1; timer <= 3; ++timer) {
        const QString section = Keys::TimerSection(timer);
        store.ReadInt(section, QString::fromLatin1(Keys::kTimerTimeKey), Keys::kTimerTimeDefault);
        store.ReadInt(section, QString::fromLatin1(Keys::kTimerShutKey), Keys::kTimerShutDefault);
        store.ReadString(section, QString::fromLatin1(Keys::kTimerPromptKey));
    }
    for (int i = 0; i < Keys::kRecentCount; ++i) {
        store.ReadString(QString::fromLatin1(Keys::kRecentSection), Keys::RecentFileKey(i));
    }
    return 0;
}
