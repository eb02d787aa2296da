#pragma once

#include <cstdint>

#include <QString>

/// One line of the lyric list: a sentence's start time and its text. Copied by value.
struct CLyric {
    /// Milliseconds from the start of the audio; may be negative after an offset tag.
    int32_t m_time = 0;
    /// The line's text without its time tag; may be empty.
    QString m_text;

    bool operator==(const CLyric&) const = default;
};
