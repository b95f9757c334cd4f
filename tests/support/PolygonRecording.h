#pragma once

#include "render/PolygonBuild.h"
#include "render/PolygonSink.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace plandor {

struct Command {
    enum Kind { Normal, Begin, Vertex, End } kind;
    Vec3f value{};
    friend bool operator==(const Command&, const Command&) = default;
};

// Keeps what the build emits, and the primitives' vertices as triangles.
class RecordingSink : public PolygonSink {
public:
    std::vector<Command> commands;
    std::vector<std::array<Vec3f, 3>> triangles;

    void Normal(Vec3f normal) override { commands.push_back({Command::Normal, normal}); }
    void Begin(GLenum type) override {
        commands.push_back({Command::Begin});
        type_ = type;
        primitive_.clear();
    }
    void Vertex(Vec3f vertex) override {
        commands.push_back({Command::Vertex, vertex});
        primitive_.push_back(vertex);
    }
    void End() override {
        commands.push_back({Command::End});
        AddTriangles();
    }

    int Count(Command::Kind kind) const {
        return static_cast<int>(std::count_if(commands.begin(), commands.end(),
                                              [&](const Command& c) { return c.kind == kind; }));
    }

private:
    void AddTriangles() {
        const std::vector<Vec3f>& v = primitive_;
        for (size_t i = 2; i < v.size(); ++i) {
            if (type_ == GL_TRIANGLES && i % 3 == 2)
                triangles.push_back({v[i - 2], v[i - 1], v[i]});
            else if (type_ == GL_TRIANGLE_FAN)
                triangles.push_back({v[0], v[i - 1], v[i]});
            else if (type_ == GL_TRIANGLE_STRIP)
                triangles.push_back(i % 2 == 0 ? std::array{v[i - 2], v[i - 1], v[i]}
                                               : std::array{v[i - 1], v[i - 2], v[i]});
        }
        EXPECT_TRUE(type_ == GL_TRIANGLES || type_ == GL_TRIANGLE_FAN || type_ == GL_TRIANGLE_STRIP)
            << type_;
    }

    GLenum type_ = 0;
    std::vector<Vec3f> primitive_;
};

inline RecordingSink Tessellated(const PolygonFace& face) {
    RecordingSink sink;
    TessellateFace(face, sink);
    return sink;
}

} // namespace plandor
