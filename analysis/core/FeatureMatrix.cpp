/*
 * Row-wise operations that prepare features for alignment. Slicing, adding deltas and halving
 * build new matrices and leave the source as it was, whereas mean subtraction rewrites the values
 * in place.
 */
#include "analysis/core/FeatureMatrix.h"

#include <algorithm>
#include <cmath>

namespace echoloop::analysis {

FeatureMatrix FeatureMatrix::Slice(size_t first, size_t count) const {
    // Out-of-range requests shrink rather than fail: first 8 and count 5 on 10 rows give 2 rows.
    // Clamping first beforehand keeps the subtraction below from wrapping.
    first = std::min(first, Rows());
    count = std::min(count, Rows() - first);
    FeatureMatrix slice(count, m_columns);
    std::copy(Row(first), Row(first) + count * m_columns, slice.Row(0));
    return slice;
}

void FeatureMatrix::SubtractColumnMeans() {
    const size_t rows = Rows();
    if (rows == 0) {
        return;
    }
    std::vector<double> means(m_columns, 0.0);
    for (size_t r = 0; r < rows; ++r) {
        for (size_t c = 0; c < m_columns; ++c) {
            means[c] += Row(r)[c];
        }
    }
    for (size_t r = 0; r < rows; ++r) {
        for (size_t c = 0; c < m_columns; ++c) {
            Row(r)[c] -= static_cast<float>(means[c] / rows);
        }
    }
}

FeatureMatrix FeatureMatrix::WithDeltas(size_t reach) const {
    const size_t rows = Rows();
    FeatureMatrix out(rows, 2 * m_columns);
    // Scales the slope to change per row. For reach 2 the norm is 2 * (1 + 4) = 10, and a column
    // rising by 1 per row sums to 1 * 2 + 2 * 4 = 10, a delta of 1.
    double norm = 0.0;
    for (size_t d = 1; d <= reach; ++d) {
        norm += 2.0 * double(d * d);
    }
    for (size_t r = 0; r < rows; ++r) {
        std::copy(Row(r), Row(r) + m_columns, out.Row(r));
        for (size_t c = 0; c < m_columns; ++c) {
            double slope = 0.0;
            for (size_t d = 1; d <= reach; ++d) {
                // Past either end the edge row is repeated, so the same ramp with reach 1 gives
                // 0.5 at row 0 instead of 1.
                const size_t later = std::min(rows - 1, r + d);
                const size_t earlier = r >= d ? r - d : 0;
                slope += double(d) * (Row(later)[c] - Row(earlier)[c]);
            }
            out.Row(r)[m_columns + c] = norm > 0.0 ? static_cast<float>(slope / norm) : 0.0f;
        }
    }
    return out;
}

FeatureMatrix FeatureMatrix::Halved() const {
    const size_t rows = Rows();
    FeatureMatrix half((rows + 1) / 2, m_columns);
    for (size_t r = 0; r < half.Rows(); ++r) {
        const float* first = Row(2 * r);
        // An odd last row is averaged with itself, so 5 rows become 3 and the last keeps its
        // values.
        const float* second = 2 * r + 1 < rows ? Row(2 * r + 1) : first;
        for (size_t c = 0; c < m_columns; ++c) {
            half.Row(r)[c] = 0.5f * (first[c] + second[c]);
        }
    }
    return half;
}

float RowDistance(const float* a, const float* b, size_t columns) {
    float sum = 0.0f;
    for (size_t c = 0; c < columns; ++c) {
        const float d = a[c] - b[c];
        sum += d * d;
    }
    return std::sqrt(sum);
}

} // namespace echoloop::analysis
