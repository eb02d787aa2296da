#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "analysis/core/WarpMap.h"

namespace echoloop::analysis {

// The decisions of the take comparison, as pure functions of the aligned frames.

// One frame of the sentence's speech and what the alignment matched to it in the take.
struct AlignedFrame {
    double takeFrame = 0.0; // where in the take's speech (frames, fractional)
    double slope = 1.0;     // take frames per sentence frame around here (LocalSlopes)
    // the spectral distance to the matched take frames over the typical distance between unrelated
    // frames of the two, averaged over 100 ms either side (a sound, not a frame, is like or unlike)
    float soundRatio = 0.0f;
    float sentencePitch = 0.0f; // semitones from the sentence speaker's median, NaN when unvoiced
    float takePitch = 0.0f;     // semitones from the take speaker's median, NaN when unvoiced
};

struct TakeScores {
    int completeness = 0; // how much of the sentence the take says
    int timing = 0;       // how evenly the take follows the sentence's pace
    int intonation = 0;   // how closely the take's melody follows the sentence's
    int overall = 0;
};

/// Take frames per sentence frame around each sentence frame: the path's slope over reach frames
/// either side (fewer at the ends).
std::vector<double> LocalSlopes(const WarpMap& warp, size_t reach);

/// Whether the take says this stretch of the sentence: it spends time on it (the path does not
/// hurry past: slope at least 0.3) and sounds like it (the matched frames at most 0.7 times as far
/// apart as unrelated frames are).
bool Covered(const AlignedFrame& frame);

/// The share of the sentence's frames the take covers, 0-100.
int CompletenessScore(std::span<const AlignedFrame> frames);

/// The take's own pace over what it says: the median slope of the covered frames (0 when none is).
double CoveredPace(std::span<const AlignedFrame> frames);

/// 100 when the take keeps one pace over what it says (whatever that pace is: a slower take is
/// not worse, and what it leaves out is the completeness's business); falls with the mean
/// distance, in octaves of speed, of each covered stretch's pace from CoveredPace beyond 0.15
/// octave (about 10 %, which nobody hears); 0 at a mean of half an octave more.
int TimingScore(std::span<const AlignedFrame> frames);

/// The correlation of the two speaker-normalised pitch curves over the frames voiced in both,
/// 0-100 (a negative correlation is 0); 0 when fewer than 20 frames are voiced in both.
int IntonationScore(std::span<const AlignedFrame> frames);

/// The overall score: the three weighed 2 : 1 : 1, scaled by how well the take's sounds match
/// the sentence's (a different sentence said in the same rhythm and melody is still wrong).
int OverallScore(const TakeScores& scores, std::span<const AlignedFrame> frames);

/// How far each frame departs from the sentence, 0-1, and why: missing (1) where the take hurries
/// past it, else the largest of its pace's distance from pace (as the timing score counts it),
/// its pitch's distance from the sentence's (6 semitones or more: 1) and its sound's mismatch.
enum class DepartureKind { Missing, Timing, Intonation, Sound };
struct Departure {
    float amount = 0.0f;
    DepartureKind kind = DepartureKind::Sound;
};
Departure FrameDeparture(const AlignedFrame& frame, double pace);

/// A stretch of sentence frames [begin, end).
struct FrameStretch {
    size_t begin = 0;
    size_t end = 0;
    Departure departure; // the stretch's mean amount and its most common kind
};

/// The stretches (each `length` frames, or the whole sentence when shorter) where the take departs
/// most, at most `count`, none overlapping, worst first; only those whose mean departure is at
/// least 0.25.
std::vector<FrameStretch> WorstStretches(std::span<const Departure> departures, size_t length, size_t count);

} // namespace echoloop::analysis
