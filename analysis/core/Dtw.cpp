/*
 * Aligns two sequences by recursion from coarse to fine. Inputs too large to search whole are
 * halved and aligned first, and the resulting path marks out a band for the finer level. The
 * solver fills that band row by row, keeping two rows of costs but the move of each cell, then
 * walks the moves back from the end to recover the path.
 */
#include "analysis/core/Dtw.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace echoloop::analysis {
namespace {

// The B frames searched in one row of A: [lo, hi).
struct BandRow {
    size_t lo = 0;
    size_t hi = 0;
};
using Band = std::vector<BandRow>;

// The move by which a cell was reached. kStart ends the walk back.
enum Move : uint8_t { kStart, kDiagonal, kAlongA, kAlongB };

constexpr double kUnreachable = std::numeric_limits<double>::infinity();

Band WholeMatrix(size_t rowsA, size_t rowsB) {
    return Band(rowsA, BandRow{0, rowsB});
}

// The coarser path drawn at twice the resolution, then widened by radius in both directions.
Band ProjectedBand(const std::vector<DtwStep>& coarse, size_t rowsA, size_t rowsB, size_t radius) {
    // Rows begin as an inverted range, lo at the maximum and hi at 0, so the first step that
    // touches a row sets both limits. Coarse step (3, 5) covers fine rows 6 and 7 and columns 10
    // and 11, cut off at the matrix edge.
    Band projected(rowsA, BandRow{rowsB, 0});
    for (const DtwStep& step : coarse) {
        for (size_t i = 2 * step.a; i < std::min(2 * step.a + 2, rowsA); ++i) {
            projected[i].lo = std::min(projected[i].lo, 2 * step.b);
            projected[i].hi = std::max(projected[i].hi, std::min(2 * step.b + 2, rowsB));
        }
    }
    Band band(rowsA);
    for (size_t i = 0; i < rowsA; ++i) {
        size_t lo = rowsB;
        size_t hi = 0;
        // Widening in A takes the union of the rows within radius; widening in B follows by moving
        // lo and hi outwards.
        for (size_t k = i > radius ? i - radius : 0; k <= std::min(i + radius, rowsA - 1); ++k) {
            lo = std::min(lo, projected[k].lo);
            hi = std::max(hi, projected[k].hi);
        }
        band[i].lo = lo > radius ? lo - radius : 0;
        band[i].hi = std::min(rowsB, hi + radius);
    }
    return band;
}

DtwPath SolveInBand(const FeatureMatrix& a, const FeatureMatrix& b, const Band& band, bool freeEnds) {
    const size_t rowsA = a.Rows();
    const size_t columns = a.Columns();
    // A diagonal advances both sequences, so at weight 2 it costs as much as one step along each
    // at the same distance.
    const double diagonalWeight = freeEnds ? 1.0 : 2.0;
    // Rows differ in width, so the moves are packed end to end: widths 3 and 4 give offsets 0, 3,
    // 7, and cell (i, j) sits at offsets[i] + j - band[i].lo.
    std::vector<size_t> offsets(rowsA + 1, 0);
    for (size_t i = 0; i < rowsA; ++i) {
        offsets[i + 1] = offsets[i] + (band[i].hi - band[i].lo);
    }
    std::vector<uint8_t> moves(offsets[rowsA]);
    std::vector<double> previous;
    std::vector<double> current;
    BandRow previousRow;
    for (size_t i = 0; i < rowsA; ++i) {
        const BandRow row = band[i];
        current.assign(row.hi - row.lo, kUnreachable);
        for (size_t j = row.lo; j < row.hi; ++j) {
            const double d = RowDistance(a.Row(i), b.Row(j), columns);
            double best = kUnreachable;
            Move move = kStart;
            // With free ends each cell of row 0 may open the path at no cost for the B frames
            // skipped; otherwise only (0, 0) may.
            if (i == 0 && (freeEnds || j == 0)) {
                best = d;
            }
            // j > previousRow.lo keeps j - 1 from wrapping below zero as well as inside the stored
            // row. The strict comparisons that follow let a diagonal win ties, then a step along
            // A.
            if (i > 0 && j > previousRow.lo && j - 1 < previousRow.hi) {
                const double via = previous[j - 1 - previousRow.lo] + diagonalWeight * d;
                if (via < best) {
                    best = via;
                    move = kDiagonal;
                }
            }
            if (i > 0 && j >= previousRow.lo && j < previousRow.hi) {
                const double via = previous[j - previousRow.lo] + d;
                if (via < best) {
                    best = via;
                    move = kAlongA;
                }
            }
            if (j > row.lo) {
                const double via = current[j - 1 - row.lo] + d;
                if (via < best) {
                    best = via;
                    move = kAlongB;
                }
            }
            current[j - row.lo] = best;
            moves[offsets[i] + (j - row.lo)] = move;
        }
        previous.swap(current);
        previousRow = row;
    }

    DtwPath path;
    size_t j = previousRow.hi - 1;
    if (freeEnds) {
        // Among equal costs min_element returns the first, so the match ending earliest in B is
        // taken.
        const auto best = std::min_element(previous.begin(), previous.end());
        j = previousRow.lo + static_cast<size_t>(best - previous.begin());
    }
    path.cost = previous[j - previousRow.lo];
    if (path.cost == kUnreachable) {
        throw std::logic_error("the alignment band does not connect its ends");
    }
    size_t i = rowsA - 1;
    while (true) {
        path.steps.push_back(DtwStep{i, j, RowDistance(a.Row(i), b.Row(j), columns)});
        const Move move = static_cast<Move>(moves[offsets[i] + (j - band[i].lo)]);
        if (move == kStart) {
            break;
        }
        if (move != kAlongB) {
            --i;
        }
        if (move != kAlongA) {
            --j;
        }
    }
    std::reverse(path.steps.begin(), path.steps.end());
    return path;
}

} // namespace

DtwPath AlignSequences(const FeatureMatrix& a, const FeatureMatrix& b, const DtwOptions& options) {
    const size_t rowsA = a.Rows();
    const size_t rowsB = b.Rows();
    if (rowsA == 0 || rowsB == 0) {
        return {};
    }
    if (a.Columns() != b.Columns()) {
        throw std::invalid_argument("aligned sequences must have features of the same width");
    }
    // Halving stops where the whole matrix is cheap, or where the shorter sequence would lose the
    // detail the band needs; then the cost is linear in the longer one.
    const bool small = rowsA * rowsB <= options.wholeMatrixCells;
    // With radius 12, sequences of 3000 and 40 rows are solved whole although they exceed 65536
    // cells, since 40 is at most 48. Two of 1000 rows are halved twice, to 250 by 250.
    const bool thin = std::min(rowsA, rowsB) <= 4 * options.radius;
    if (small || thin) {
        return SolveInBand(a, b, WholeMatrix(rowsA, rowsB), options.freeEndsInB);
    }
    // Only the steps of the coarse path are used; its cost belongs to averaged rows and is
    // dropped.
    const DtwPath coarse = AlignSequences(a.Halved(), b.Halved(), options);
    return SolveInBand(a, b, ProjectedBand(coarse.steps, rowsA, rowsB, options.radius), options.freeEndsInB);
}

} // namespace echoloop::analysis
