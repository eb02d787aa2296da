/*
 * Checks which frames FindSpeech takes as speech in a list of levels. Each case draws the levels
 * as text, Levels() turns the characters into decibels, and the span found is compared with the
 * expected frames.
 */
#include "analysis/core/SpeechSpan.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using echoloop::analysis::FindSpeech;

// Levels drawn as text, one character per 10 ms frame: '.' silence (-90 dB), 'n' noise (-50 dB),
// 's' speech (-20 dB), 'w' a weak part of speech (-58 dB: above silence, under noise + 9 dB).
std::vector<float> Levels(const std::string& drawn) {
    std::vector<float> levels;
    for (char c : drawn) {
        levels.push_back(c == 's' ? -20.0f : c == 'n' ? -50.0f : c == 'w' ? -58.0f : -90.0f);
    }
    return levels;
}

// end is one past the last frame: speech in frames 10 to 19, widened by 2 on both sides, gives 8
// and 22. Widening stops at frame 0, and 0, 0 means no speech. A lone burst of 4 frames is
// dropped, while bursts of 5 around a pause are kept.
struct TrimCase {
    const char* name;
    std::string levels;
    size_t begin;
    size_t end;
};

TEST(SpeechSpanTest, FindsWhereTheSpeechStartsAndEnds) {
    const TrimCase cases[] = {
        {"clean, edges widened by 2", "..........ssssssssss..........", 8, 22},
        {"noise around", "nnnnnnnnnnssssssssssnnnnnnnnnn", 8, 22},
        {"a pause inside is kept", "..........sssss.........sssss..........", 8, 31},
        {"a click before is ignored", "..s.......ssssssssss..........", 8, 22},
        {"short gaps join a burst", "..........ss.ss.ss.ss.........", 8, 23},
        {"speech from the first frame", "ssssssssss..........", 0, 12},
        {"only silence", "..............................", 0, 0},
        {"only noise", "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnn", 0, 0},
        {"weak speech counts in silence", "..........wwwwwwww.........sssss.....", 8, 34},
        {"a long click is not speech", "....ssss.........sssssssss.....", 15, 28},
    };
    for (const TrimCase& c : cases) {
        const std::vector<float> levels = Levels(c.levels);
        const auto span = FindSpeech(levels);
        EXPECT_EQ(span.begin, c.begin) << c.name;
        EXPECT_EQ(span.end, c.end) << c.name;
    }
}

} // namespace
