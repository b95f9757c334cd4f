#include "render/SphereGeometry.h"

#include <cmath>
#include <numbers>

namespace plandor {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

SphereVertex At(double latitude, double longitude, float normalSign) {
    const auto point = Vec3f{static_cast<float>(std::cos(latitude) * std::sin(longitude)),
                             static_cast<float>(std::sin(latitude)),
                             static_cast<float>(std::cos(latitude) * std::cos(longitude))};
    return {point, point * normalSign};
}

} // namespace

std::vector<std::vector<SphereVertex>> SphereStrips(const TGLSphere& sphere) {
    const float normalSign = sphere.NormalDirection == TNormalDirection::ndOutside ? 1.0f : -1.0f;
    const double top = sphere.Top * kRadiansPerDegree;
    const double stackStep = (sphere.Top - sphere.Bottom) * kRadiansPerDegree / sphere.Stacks;
    const double start = sphere.Start * kRadiansPerDegree;
    const double sliceStep = (sphere.Stop - sphere.Start) * kRadiansPerDegree / sphere.Slices;

    std::vector<std::vector<SphereVertex>> strips;
    for (int j = 0; j < sphere.Stacks; ++j) {
        const double upper = top - j * stackStep;
        std::vector<SphereVertex> strip;
        for (int i = 0; i <= sphere.Slices; ++i) {
            const double longitude = start + i * sliceStep;
            strip.push_back(At(upper, longitude, normalSign));
            strip.push_back(At(upper - stackStep, longitude, normalSign));
        }
        strips.push_back(std::move(strip));
    }
    return strips;
}

} // namespace plandor
