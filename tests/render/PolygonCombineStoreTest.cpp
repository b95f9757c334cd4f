/*
 * Checks that pointers returned by Add stay valid as the store grows: 20 vertices go into a store
 * made for 3 and are read back afterwards.
 */
#include "render/PolygonCombineStore.h"

#include <gtest/gtest.h>

namespace plandor {
namespace {

TEST(PolygonCombineStore, KeepsEveryVertexInPlaceBeyondItsFirstRoom) {
    PolygonCombineStore store(3);
    std::vector<Vec3f*> slots;
    for (int i = 0; i < 20; ++i)
        slots.push_back(store.Add({static_cast<float>(i), 1, 2}));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(*slots[static_cast<size_t>(i)], (Vec3f{static_cast<float>(i), 1, 2})) << i;
}

} // namespace
} // namespace plandor
