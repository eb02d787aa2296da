/*
 * Checks which frames AlignSequences pairs up and how WarpMap turns such a path into a mapping
 * from a to b. Sequences are written as plain numbers, Sequence() makes one-column matrices of
 * them, and Steps() reduces the path to index pairs that a table can hold. Small inputs have paths
 * worked out by hand; the long ones compare a narrow search with a full one, or look for an
 * excerpt whose place is known.
 */
#include "analysis/core/Dtw.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/core/FeatureMatrix.h"
#include "analysis/core/WarpMap.h"

namespace {

using echoloop::analysis::AlignSequences;
using echoloop::analysis::DtwOptions;
using echoloop::analysis::DtwPath;
using echoloop::analysis::FeatureMatrix;
using echoloop::analysis::WarpMap;

// One-column features: each value a distinct "sound".
FeatureMatrix Sequence(const std::vector<float>& values) {
    FeatureMatrix m(values.size(), 1);
    for (size_t i = 0; i < values.size(); ++i) {
        m.Row(i)[0] = values[i];
    }
    return m;
}

std::vector<std::pair<size_t, size_t>> Steps(const DtwPath& path) {
    std::vector<std::pair<size_t, size_t>> steps;
    for (const auto& step : path.steps) {
        steps.emplace_back(step.a, step.b);
    }
    return steps;
}

// With freeEnds false the path runs from (0, 0) to the last frame of both. With true, frames of b
// before and after the match may stay unpaired, but a is still covered in full.
struct KnownPath {
    const char* name;
    std::vector<float> a;
    std::vector<float> b;
    bool freeEnds;
    std::vector<std::pair<size_t, size_t>> path;
};

TEST(DtwTest, FindsTheKnownPathOfSmallSequences) {
    const KnownPath cases[] = {
        {"same", {1, 2, 3}, {1, 2, 3}, false, {{0, 0}, {1, 1}, {2, 2}}},
        {"b lingers", {1, 5, 9}, {1, 5, 5, 5, 9}, false, {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 4}}},
        {"a lingers", {1, 1, 1, 7}, {1, 7}, false, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        {"b twice as slow",
         {0, 4, 8},
         {0, 0, 4, 4, 8, 8},
         false,
         {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        {"fixed ends take b's noise", {5, 6}, {0, 5, 6, 0}, false, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {"free ends find a inside b", {5, 6}, {0, 5, 6, 0}, true, {{0, 1}, {1, 2}}},
        // the start is free: of two equally good starts the later one, no frame of b held twice
        {"free ends, a stretched inside b",
         {2, 4, 6},
         {9, 9, 2, 2, 4, 4, 6, 9},
         true,
         {{0, 3}, {1, 4}, {1, 5}, {2, 6}}},
    };
    for (const KnownPath& c : cases) {
        DtwOptions options;
        options.freeEndsInB = c.freeEnds;
        EXPECT_EQ(Steps(AlignSequences(Sequence(c.a), Sequence(c.b), options)), c.path) << c.name;
    }
}

// A long ramp against the same ramp played at a varying speed: the multi-scale search, working in
// a narrow band, must find the same path as the whole matrix does.
TEST(DtwTest, MultiScaleSearchMatchesTheWholeMatrixOnAWarpedSequence) {
    std::vector<float> a;
    std::vector<float> b;
    for (int i = 0; i < 900; ++i) {
        // The integer division gives 0, 1 or 2, so the three ramps start at 0, 0.5 and 1.0.
        a.push_back(float(i % 300) + (i / 300) * 0.5f);
    }
    double position = 0.0;
    for (int j = 0; position < 899.0; ++j) {
        const double speed = j % 200 < 100 ? 0.8 : 1.25; // slower, then faster, in turns
        position += speed;
        // The loop tests the position before the step is added, so it can end above 899. With
        // these speeds, four rounds of 205 and then 99 steps of 0.8 end at 899.2, which reads
        // a[899], the last value. Other speeds must also end below 900.
        b.push_back(a[static_cast<size_t>(position)]);
    }
    const FeatureMatrix fa = Sequence(a);
    const FeatureMatrix fb = Sequence(b);
    DtwOptions whole;
    whole.wholeMatrixCells = a.size() * b.size();
    DtwOptions banded;
    banded.radius = 4;
    banded.wholeMatrixCells = 64;
    const DtwPath expected = AlignSequences(fa, fb, whole);
    const DtwPath found = AlignSequences(fa, fb, banded);
    EXPECT_EQ(found.steps, expected.steps);
    EXPECT_DOUBLE_EQ(found.cost, expected.cost);
}

TEST(DtwTest, SubsequenceOfALongSequenceIsFoundAtItsPlace) {
    std::vector<float> b(5000);
    uint32_t random = 12345;
    for (float& value : b) {
        random = random * 1664525u + 1013904223u; // no stretch of b repeats another
        // The unsigned product wraps modulo 2^32, so the values are the same on every run, and the
        // upper 16 bits fit a float exactly.
        value = float(random >> 16);
    }
    const std::vector<float> a(b.begin() + 3000, b.begin() + 3100);
    DtwOptions options;
    options.freeEndsInB = true;
    options.wholeMatrixCells = 4096;
    const DtwPath path = AlignSequences(Sequence(a), Sequence(b), options);
    ASSERT_EQ(path.steps.size(), 100u);
    EXPECT_EQ(path.steps.front().b, 3000u);
    EXPECT_EQ(path.steps.back().b, 3099u);
    EXPECT_EQ(path.cost, 0.0);
}

TEST(DtwTest, EmptyOrMismatchedInputs) {
    EXPECT_TRUE(AlignSequences(Sequence({}), Sequence({1, 2})).steps.empty());
    // The row counts agree at 2; it is the column counts, 1 against 3, that must be refused.
    EXPECT_THROW(AlignSequences(FeatureMatrix(2, 1), FeatureMatrix(2, 3)), std::invalid_argument);
}

TEST(WarpMapTest, MapsFramesToTheMiddleOfWhatTheyHoldAndInterpolates) {
    // a=0 holds b 0-2, a=1 holds b=3, a=2 and a=3 both hold b=4
    DtwPath path;
    for (const auto& [a, b] :
         std::vector<std::pair<size_t, size_t>>{{0, 0}, {0, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 4}}) {
        path.steps.push_back({a, b, 0.0f});
    }
    const WarpMap map(path);
    // a=0 gives 1, the middle of 0 to 2; 0.5 lies halfway between 1 and 3 and gives 2; -2 and 9
    // are outside the path and take the end values 1 and 4.
    const std::pair<double, double> cases[] = {{0.0, 1.0}, {0.5, 2.0},  {1.0, 3.0}, {2.0, 4.0},
                                               {3.0, 4.0}, {-2.0, 1.0}, {9.0, 4.0}};
    for (const auto& [a, b] : cases) {
        EXPECT_DOUBLE_EQ(map.ToB(a), b) << a;
    }
}

} // namespace
