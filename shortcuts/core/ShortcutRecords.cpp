/*
 * Converts the shortcut table between its stored bytes and an array of records, with a fixed byte
 * order so the bytes are the same on every processor.
 */
#include "shortcuts/core/ShortcutRecords.h"

#include <QtEndian>

namespace echoloop::shortcuts {

std::optional<ShortcutTable> DecodeShortcutTable(const QByteArray& bytes) {
    if (bytes.size() != kShortcutTableBytes) {
        return std::nullopt;
    }
    ShortcutTable table;
    for (int i = 0; i < kShortcutRecordCount; ++i) {
        // Record 3 starts at byte 12: its key code is in bytes 12 and 13, its modifiers in 14 and
        // 15.
        const char* record = bytes.constData() + 4 * i;
        table[i].vk = qFromLittleEndian<quint16>(record);
        table[i].modifiers = qFromLittleEndian<quint16>(record + 2);
    }
    return table;
}

QByteArray EncodeShortcutTable(const ShortcutTable& table) {
    QByteArray bytes(kShortcutTableBytes, '\0');
    for (int i = 0; i < kShortcutRecordCount; ++i) {
        char* record = bytes.data() + 4 * i;
        qToLittleEndian<quint16>(table[i].vk, record);
        qToLittleEndian<quint16>(table[i].modifiers, record + 2);
    }
    return bytes;
}

} // namespace echoloop::shortcuts
