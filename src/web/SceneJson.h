#pragma once

#include "figuremodel/StepScene.h"

#include <string>

namespace plandor::web {

// The scene as the page draws it, coordinates in the solid's own frame as numbers:
// {"solid": {"vertices": [{"label": "A", "at": [x, y, z]}, ...], "faces": [{"cycle": [0, 1,
// 2, 3], "normal": [x, y, z], "seen": true}, ...], "edges": [{"ends": [0, 1], "faces": [0,
// 2]}, ...], "point": false}, "steps": 8, "edges": [line], "sides": [line], "lines": [line],
// "given": [point], "vertices": [point], "found": [point], "frame": [[x, y, z], ...]}, where a
// line is {"role": "edge" | "side" | "construction" | "continuation", "from": [...], "to":
// [...], "from_step": k, "hidden": [s, t] or null, "name": "p"} and a point {"name": "K", "at":
// [...], "role": "given" | "vertex" | "auxiliary", "from_step": k}; "seen" and "hidden" are the
// worksheet's view, the normals for a view of the page's own; "frame" is FramePoints'.
std::string SceneJson(const figure::StepScene& scene);

} // namespace plandor::web
