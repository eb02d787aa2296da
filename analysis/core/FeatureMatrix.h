#pragma once

#include <cstddef>
#include <vector>

namespace echoloop::analysis {

// A sequence of feature vectors, one row per frame, stored row after row. The DTW takes two of
// these; what the features are (MFCCs, anything else) is the caller's choice.
class FeatureMatrix {
public:
    FeatureMatrix() = default;
    FeatureMatrix(size_t rows, size_t columns) : m_columns(columns), m_values(rows * columns, 0.0f) {}

    size_t Rows() const { return m_columns ? m_values.size() / m_columns : 0; }
    size_t Columns() const { return m_columns; }
    float* Row(size_t row) { return m_values.data() + row * m_columns; }
    const float* Row(size_t row) const { return m_values.data() + row * m_columns; }

    /// Rows [first, first + count) as a matrix of their own.
    FeatureMatrix Slice(size_t first, size_t count) const;
    /// Subtracts each column's mean over the rows (cepstral mean normalisation: a steady
    /// difference of microphone or room then no longer counts as a difference of speech).
    void SubtractColumnMeans();
    /// Each row followed by its deltas: the slope of each column over reach rows either side
    /// (the usual regression formula), so a frame also says where its sound is going.
    FeatureMatrix WithDeltas(size_t reach) const;
    /// Each pair of rows averaged into one (an odd last row kept): half the time resolution.
    FeatureMatrix Halved() const;

private:
    size_t m_columns = 0;
    std::vector<float> m_values;
};

/// Euclidean distance between two rows of the same width.
float RowDistance(const float* a, const float* b, size_t columns);

} // namespace echoloop::analysis
