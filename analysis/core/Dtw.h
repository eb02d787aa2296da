#pragma once

#include <cstddef>
#include <vector>

#include "analysis/core/FeatureMatrix.h"

namespace echoloop::analysis {

// Dynamic time warping of two feature sequences, A and B: the path of frame pairs, moving forward
// one frame in A, in B or in both at each step, whose summed frame distances are least.
//
// Long sequences stay linear in time and memory: both are halved again and again until small,
// aligned there over the whole matrix, and each finer level searches only a band of `radius`
// frames around the coarser path projected onto it. Only one byte per searched cell is kept.

struct DtwOptions {
    size_t radius = 12;              // frames either side of the projected coarser path
    size_t wholeMatrixCells = 65536; // at most this many cells: no coarser level, the whole matrix
    bool freeEndsInB = false;        // A matched whole, somewhere inside B (free start and end in B)
};

struct DtwStep {
    size_t a = 0;
    size_t b = 0;
    float distance = 0.0f; // between row a of A and row b of B

    bool operator==(const DtwStep& other) const { return a == other.a && b == other.b; }
};

struct DtwPath {
    // From (0, first B frame) to (last A frame, last B frame), each step one frame on in A, B or
    // both. With free ends the first and last B frames are where A was found; otherwise 0 and the
    // last. Empty when either sequence is empty.
    std::vector<DtwStep> steps;
    double cost = 0.0; // the weighted sum that was minimised
};

/// Aligns a to b. The rows of both must have the same width. Diagonal steps weigh their distance
/// twice (so no path shape is favoured) when both ends are fixed; with free ends in B every step
/// weighs it once, so that a short match in B is not favoured either.
DtwPath AlignSequences(const FeatureMatrix& a, const FeatureMatrix& b, const DtwOptions& options = {});

} // namespace echoloop::analysis
