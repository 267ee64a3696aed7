/*
 * Draws batches from the generator to check their range and spread, and how reseeding changes the
 * numbers that follow.
 */
#include "platform/numbers/RandomGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<double> draw(RandomGenerator& random, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.next());
    return values;
}

TEST(RandomGenerator, DrawsUniformValuesInUnitInterval) {
    RandomGenerator random;
    int low = 0;
    for (double v : draw(random, 100000)) {
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        low += v < 0.5;
    }
    // The spread of a fair count here is about 158, so a margin of 1000 practically never fails by
    // chance.
    EXPECT_NEAR(low, 50000, 1000); // about half below one half
}

TEST(RandomGenerator, ReseedingWithTheSameValueGivesNewNumbers) {
    RandomGenerator random;
    random.reseed(36000.0);
    const auto first = draw(random, 4);
    random.reseed(36000.0); // the clock has not moved
    const auto second = draw(random, 4);
    EXPECT_NE(first, second);
    // Differing batches could still share numbers, for instance if one were the other shifted by a
    // place; eight distinct values rule that out.
    std::set<double> distinct(first.begin(), first.end());
    distinct.insert(second.begin(), second.end());
    EXPECT_EQ(distinct.size(), 8u);
}

TEST(RandomGenerator, DependsOnTheSeed) {
    RandomGenerator a, b;
    a.reseed(1.0);
    b.reseed(2.0);
    EXPECT_NE(draw(a, 4), draw(b, 4));
}

} // namespace
