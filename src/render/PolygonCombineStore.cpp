#include "render/PolygonCombineStore.h"

#include <algorithm>

namespace plandor {

PolygonCombineStore::PolygonCombineStore(std::size_t nodeCount)
    : blockSize_(std::max<std::size_t>(nodeCount, 1)) {
    AddBlock();
}

Vec3f* PolygonCombineStore::Add(Vec3f v) {
    if (blocks_.back().size() == blockSize_)
        AddBlock();
    return &blocks_.back().emplace_back(v);
}

void PolygonCombineStore::AddBlock() {
    // Moving a block when blocks_ grows keeps its buffer, so no vertex moves.
    blocks_.emplace_back().reserve(blockSize_);
}

} // namespace plandor
