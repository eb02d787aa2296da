#include "engine/display/RegionLabels.h"

#include <gtest/gtest.h>

#include "tests/support/FakeRegions.h"

using echoloop::display::RegionLabelsInTimeOrder;

namespace {

// Three sentences of 100 frames from first on, as the marks file makes them.
echoloop::test::FakeRegions ThreeSentences(uint32_t first = 0) {
    echoloop::test::FakeRegions regions;
    for (uint32_t start : {first, first + 100, first + 200}) {
        regions.AddRegion(start, 100, {}, {}, {});
    }
    return regions;
}

TEST(RegionLabels, NumberTheSentencesInTimeOrderWhateverTheirCreation) {
    EXPECT_TRUE(RegionLabelsInTimeOrder(echoloop::test::FakeRegions()).empty());
    EXPECT_EQ(RegionLabelsInTimeOrder(ThreeSentences()), (std::vector<int>{1, 2, 3}));

    // A mark placed in the middle of sentence 2: region 2 ends there, the new region 4 follows it.
    auto split = ThreeSentences();
    split.SetCurrent(2);
    split.SetCurrentLength(50);
    split.AddRegion(150, 50, {}, {}, {});
    EXPECT_EQ(RegionLabelsInTimeOrder(split), (std::vector<int>{1, 2, 4, 3}));

    // A mark placed before the first sentence adds a region that comes first in time.
    auto before = ThreeSentences(50);
    before.AddRegion(10, 40, {}, {}, {});
    EXPECT_EQ(RegionLabelsInTimeOrder(before), (std::vector<int>{2, 3, 4, 1}));
}

} // namespace
