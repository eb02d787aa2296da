#pragma once

#include <cstdint>

#include <QColor>
#include <QFont>

#include "subtitles/core/StyleBlobs.h"

namespace echoloop::subtitles {

// The stored fonts and colours (LOGFONT, COLORREF) as the window draws them, and back.

/// The screen font a stored LOGFONT describes; its height counts pixels. GUI thread.
QFont FontFromLogFont(const LogFont& logFont);

/// The LOGFONT of a font chosen in a dialog, its height in pixels at 96 dpi; what a QFont does not
/// carry (character set, precisions, pitch) is kept from base. GUI thread.
LogFont LogFontFromFont(const QFont& font, const LogFont& base);

/// The colour of a COLORREF 0x00BBGGRR.
QColor ColorFromColorRef(uint32_t colorRef);

/// The COLORREF of a colour; its alpha is dropped.
uint32_t ColorRefFromColor(const QColor& color);

} // namespace echoloop::subtitles
