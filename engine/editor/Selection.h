#pragma once

#include "engine/ISelection.h"

namespace echoloop::engine {

class AudioEditor;

// Cursor and selection of one instance. With the selection mode off, moving the cursor collapses
// the selection onto it, so "the selection start" is the cursor then.
class Selection final : public ISelection {
public:
    explicit Selection(AudioEditor& editor) : m_editor(editor) {}

    uint32_t GetLength() const override;
    uint32_t GetPosition() const override;
    void SetPosition(uint32_t frame) override;
    uint32_t GetSelStart() const override;
    void SetSelStart(uint32_t frame) override;
    uint32_t GetSelEnd() const override;
    void SetSelEnd(uint32_t frame) override;
    bool GetSelectionMode() const override { return m_mode; }
    void SetSelectionMode(bool on) override;
    /// Also puts the cursor at the region's start.
    void SelectRegion(int n) override;
    int64_t SamplesToMs(int64_t frames) const override;
    int64_t MsToSamples(int64_t ms) const override;

    struct Range {
        uint64_t start = 0;
        uint64_t end = 0;
        bool empty() const { return end <= start; }
    };
    /// What Copy, Delete, Paste and Record act on: a non-empty selection in selection mode, else the
    /// empty range at the cursor. Frames, clamped to the content. GUI thread.
    Range Effective() const;
    /// The stored cursor, without asking the transport. GUI thread.
    uint64_t Cursor() const { return m_cursor; }
    /// Moves the cursor (collapsing the selection with the mode off) without touching a running
    /// play, and repaints. GUI thread.
    void PlaceCursor(uint64_t frame);
    /// Sets cursor and selection at once (after an edit), clamped to the content, and repaints.
    void Set(uint64_t cursor, uint64_t selStart, uint64_t selEnd);
    /// Cursor and selection scaled from a content of oldLength frames to newLength (after a stretch).
    void Scale(uint64_t oldLength, uint64_t newLength);

private:
    uint64_t Clamp(uint64_t frame) const;

    AudioEditor& m_editor;
    uint64_t m_cursor = 0;
    uint64_t m_selStart = 0;
    uint64_t m_selEnd = 0;
    bool m_mode = false;
};

} // namespace echoloop::engine
