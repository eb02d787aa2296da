/*
 * Holds a cursor and two selection marks as frame numbers. They are clamped to the content length
 * when set, and Effective and the mark getters clamp again, since the content may have become
 * shorter in between. SetPosition and SetSelEnd also inform a running play; the other setters only
 * announce a changed selection.
 */
#include "engine/editor/Selection.h"

#include <algorithm>

#include "engine/IRegions.h"
#include "engine/editor/AudioEditor.h"

namespace echoloop::engine {

uint32_t Selection::GetLength() const {
    return uint32_t(m_editor.Length());
}

uint32_t Selection::GetPosition() const {
    // During play or recording the transport's position wins, so this can differ from Cursor().
    return uint32_t(m_editor.LivePosition().value_or(m_cursor));
}

void Selection::SetPosition(uint32_t frame) {
    PlaceCursor(frame);
    m_editor.CursorMoved();
}

void Selection::PlaceCursor(uint64_t frame) {
    m_cursor = Clamp(frame);
    if (!m_mode) {
        m_selStart = m_selEnd = m_cursor;
    }
    m_editor.NotifySelectionChanged();
}

uint32_t Selection::GetSelStart() const {
    return uint32_t(Clamp(m_selStart));
}

void Selection::SetSelStart(uint32_t frame) {
    m_selStart = Clamp(frame);
    m_editor.NotifySelectionChanged();
}

uint32_t Selection::GetSelEnd() const {
    return uint32_t(Clamp(m_selEnd));
}

void Selection::SetSelEnd(uint32_t frame) {
    m_selEnd = Clamp(frame);
    m_editor.SelectionEndMoved();
    m_editor.NotifySelectionChanged();
}

void Selection::SetSelectionMode(bool on) {
    m_mode = on;
    m_editor.NotifySelectionChanged();
}

void Selection::SelectRegion(int n) {
    const IRegions::Region region = m_editor.GetRegions().GetRegion(n);
    m_selStart = Clamp(region.start);
    // Added in 64 bits, so a sum beyond the 32-bit range is clamped to the content's end instead
    // of wrapping to a small frame.
    m_selEnd = Clamp(uint64_t(region.start) + region.length);
    m_cursor = m_selStart;
    m_editor.NotifySelectionChanged();
}

int64_t Selection::SamplesToMs(int64_t frames) const {
    return frames * 1000 / m_editor.Rate();
}

// Both conversions drop the fraction, so a round trip can lose time: 1 ms at 44100 Hz is 44
// frames, which convert back to 0 ms.
int64_t Selection::MsToSamples(int64_t ms) const {
    return ms * m_editor.Rate() / 1000;
}

Selection::Range Selection::Effective() const {
    const uint64_t a = Clamp(m_selStart);
    const uint64_t b = Clamp(m_selEnd);
    // With the mode off the marks are ignored, even if SelectRegion has just set them. With it on
    // they may be in either order: 300 and 100 give the range 100 to 300.
    if (!m_mode || a == b) {
        return {Clamp(m_cursor), Clamp(m_cursor)};
    }
    return {std::min(a, b), std::max(a, b)};
}

void Selection::Set(uint64_t cursor, uint64_t selStart, uint64_t selEnd) {
    m_cursor = Clamp(cursor);
    m_selStart = Clamp(selStart);
    m_selEnd = Clamp(selEnd);
    m_editor.NotifySelectionChanged();
}

// Call this once the new content is in place, because Set clamps to the current length. An old
// length of zero sends all marks to 0.
void Selection::Scale(uint64_t oldLength, uint64_t newLength) {
    auto scale = [&](uint64_t frame) { return oldLength ? frame * newLength / oldLength : 0; };
    Set(scale(m_cursor), scale(m_selStart), scale(m_selEnd));
}

uint64_t Selection::Clamp(uint64_t frame) const {
    return std::min(frame, m_editor.Length());
}

} // namespace echoloop::engine
