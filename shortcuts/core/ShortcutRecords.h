#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QByteArray>

namespace echoloop::shortcuts {

/// One command's key as stored: a Windows virtual-key code and the modifier flags the hotkey
/// control reports (Shift 0x01, Ctrl 0x02, Alt 0x04, extended 0x08). Both 0: the command has no key.
struct ShortcutRecord {
    uint16_t vk = 0;
    uint16_t modifiers = 0;

    bool operator==(const ShortcutRecord&) const = default;
};

inline constexpr int kShortcutRecordCount = 25;
inline constexpr int kShortcutTableBytes = kShortcutRecordCount * 4;

using ShortcutTable = std::array<ShortcutRecord, kShortcutRecordCount>;

/// The 25 records of a stored table, record i at byte 4i, each two little-endian 16-bit words;
/// nullopt unless the block is exactly kShortcutTableBytes long (the defaults apply then).
/// Any thread.
std::optional<ShortcutTable> DecodeShortcutTable(const QByteArray& bytes);

/// The 100 stored bytes of a table. Any thread.
QByteArray EncodeShortcutTable(const ShortcutTable& table);

} // namespace echoloop::shortcuts
