// The binary settings values as stored: a font (LOGFONT), a colour (COLORREF) and the shortcut
// table. Each is decoded from the input at its own length and must survive its writer unchanged.
#include <algorithm>
#include <cstdlib>

#include "shortcuts/core/ShortcutRecords.h"
#include "subtitles/core/StyleBlobs.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The input cut or zero-padded to a stored value's length.
QByteArray Sized(const uint8_t* data, size_t size, int length) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(std::min<size_t>(size, length)));
    bytes.append(length - bytes.size(), '\0');
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace echoloop;
    const QByteArray whole(reinterpret_cast<const char*>(data), qsizetype(size));
    Check(subtitles::DecodeLogFont(whole).has_value() == (size == subtitles::kLogFontBytes));
    Check(subtitles::DecodeColorRef(whole).has_value() == (size == subtitles::kColorRefBytes));
    Check(shortcuts::DecodeShortcutTable(whole).has_value() == (size == shortcuts::kShortcutTableBytes));

    const auto font = subtitles::DecodeLogFont(Sized(data, size, subtitles::kLogFontBytes));
    Check(font && subtitles::DecodeLogFont(subtitles::EncodeLogFont(*font)) == font);

    const QByteArray color = Sized(data, size, subtitles::kColorRefBytes);
    Check(subtitles::EncodeColorRef(*subtitles::DecodeColorRef(color)) == color);

    const QByteArray table = Sized(data, size, shortcuts::kShortcutTableBytes);
    Check(shortcuts::EncodeShortcutTable(*shortcuts::DecodeShortcutTable(table)) == table);
    return 0;
}
