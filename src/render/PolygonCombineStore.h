#pragma once

#include "scene/Vector.h"

#include <cstddef>
#include <vector>

namespace plandor {

// The vertices the tessellator creates where edges cross or vertices coincide. It starts
// with room for as many vertices as the polygon has nodes; when that is used up, another
// block of the same size is added. A stored vertex never moves, so the pointers handed to
// the tessellator stay valid as long as the store lives.
class PolygonCombineStore {
public:
    explicit PolygonCombineStore(std::size_t nodeCount);

    // Stores v in the next free slot and returns that slot.
    Vec3f* Add(Vec3f v);

private:
    void AddBlock();

    std::size_t blockSize_;
    // Each block is reserved to blockSize_ and never grows past it.
    std::vector<std::vector<Vec3f>> blocks_;
};

} // namespace plandor
