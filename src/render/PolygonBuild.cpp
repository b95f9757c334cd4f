#include "render/PolygonBuild.h"

#include <GL/glu.h>

#include <cmath>
#include <deque>
#include <exception>
#include <stdexcept>

namespace plandor {

namespace {

// Worked in extended precision and stored as single, like every coordinate of the scene.
float CrossComponent(float a1, float b2, float a2, float b1) {
    return static_cast<float>(static_cast<long double>(a1) * b2 -
                              static_cast<long double>(a2) * b1);
}

// Not-a-number counts as 0: a zero-length cross product normalises to NaNs, and such a
// polygon has no normal.
bool CountsAsZero(float c) {
    return c == 0 || std::isnan(c);
}

// What the callbacks of one face share. GLU is C: nothing may be thrown through it, so a
// failure is kept here and thrown once the tessellator has returned.
struct FaceOutput {
    PolygonSink& sink;
    // The vertices GLU creates where edges cross: a deque never moves what it holds, so the
    // pointers handed to GLU stay valid until the face is done.
    std::deque<Vec3f> created;
    std::exception_ptr failure;
    bool open = false;
};

FaceOutput& Output(void* data) {
    return *static_cast<FaceOutput*>(data);
}

// Runs one step of the output and keeps the first failure; nothing escapes into GLU.
template <class Step> void Run(FaceOutput& out, Step step) {
    try {
        step();
    } catch (...) {
        if (!out.failure)
            out.failure = std::current_exception();
    }
}

void GLAPIENTRY OnBegin(GLenum type, void* data) {
    FaceOutput& out = Output(data);
    if (out.failure)
        return;
    Run(out, [&] {
        out.sink.Begin(type);
        out.open = true;
    });
}

void GLAPIENTRY OnVertex(void* vertex, void* data) {
    FaceOutput& out = Output(data);
    if (out.failure)
        return;
    Run(out, [&] { out.sink.Vertex(*static_cast<const Vec3f*>(vertex)); });
}

// Also called once the tessellator is done, so that a primitive begun before a failure is
// still ended.
void GLAPIENTRY OnEnd(void* data) {
    FaceOutput& out = Output(data);
    if (!out.open)
        return;
    out.open = false;
    Run(out, [&] { out.sink.End(); });
}

void GLAPIENTRY OnCombine(GLdouble coords[3], void* /*neighbours*/[4], GLfloat /*weights*/[4],
                          void** vertex, void* data) {
    FaceOutput& out = Output(data);
    *vertex = nullptr;
    Run(out, [&] {
        *vertex = &out.created.emplace_back(Vec3f{static_cast<float>(coords[0]),
                                                  static_cast<float>(coords[1]),
                                                  static_cast<float>(coords[2])});
    });
}

// The first error fails the face; the output stops there.
void GLAPIENTRY OnError(GLenum error, void* data) {
    Run(Output(data), [&] { throw std::runtime_error(TessellatorErrorText(error)); });
}

template <class Callback> void Register(GLUtesselator* tess, GLenum which, Callback callback) {
    gluTessCallback(tess, which, reinterpret_cast<_GLUfuncptr>(callback));
}

// A GLU tessellator with the face callbacks registered; deleted with this object.
class Tessellator {
public:
    Tessellator() : tess_(gluNewTess()) {
        if (tess_ == nullptr)
            throw std::runtime_error(TessellatorErrorText(GLU_OUT_OF_MEMORY));
        Register(tess_, GLU_TESS_BEGIN_DATA, &OnBegin);
        Register(tess_, GLU_TESS_VERTEX_DATA, &OnVertex);
        Register(tess_, GLU_TESS_END_DATA, &OnEnd);
        Register(tess_, GLU_TESS_COMBINE_DATA, &OnCombine);
        Register(tess_, GLU_TESS_ERROR_DATA, &OnError);
    }
    ~Tessellator() { gluDeleteTess(tess_); }
    Tessellator(const Tessellator&) = delete;
    Tessellator& operator=(const Tessellator&) = delete;

    GLUtesselator* get() const { return tess_; }

private:
    GLUtesselator* tess_;
};

} // namespace

std::string TessellatorErrorText(GLenum error) {
    const auto* text = reinterpret_cast<const char*>(gluErrorString(error));
    return std::to_string(error) + ": " + (text != nullptr ? text : "");
}

void TessellateFace(const PolygonFace& face, PolygonSink& sink) {
    if (face.outline.size() < 3)
        return;
    const Tessellator tess;
    FaceOutput out{sink, {}, nullptr};
    if (face.normal) {
        const Vec3f n = *face.normal;
        sink.Normal(n);
        gluTessNormal(tess.get(), n.x, n.y, n.z);
    }
    gluTessBeginPolygon(tess.get(), &out);
    gluTessBeginContour(tess.get());
    for (const Vec3f& node : face.outline) {
        GLdouble coords[3]{node.x, node.y, node.z};
        // GLU hands the node back to the vertex callback and never writes through it.
        gluTessVertex(tess.get(), coords, const_cast<Vec3f*>(&node));
    }
    gluTessEndContour(tess.get());
    gluTessEndPolygon(tess.get());
    OnEnd(&out);
    if (out.failure)
        std::rethrow_exception(out.failure);
}

std::optional<Vec3f> PolygonNormal(const std::vector<Vec3f>& nodes) {
    if (nodes.size() < 3)
        return std::nullopt;
    const Vec3f a = nodes[1] - nodes[0];
    const Vec3f b = nodes[2] - nodes[0];
    const Vec3f cross{CrossComponent(a.y, b.z, a.z, b.y), CrossComponent(a.z, b.x, a.x, b.z),
                      CrossComponent(a.x, b.y, a.y, b.x)};
    const long double inverse = 1.0L / std::sqrt(static_cast<long double>(cross.x) * cross.x +
                                                 static_cast<long double>(cross.y) * cross.y +
                                                 static_cast<long double>(cross.z) * cross.z);
    const Vec3f n{static_cast<float>(cross.x * inverse), static_cast<float>(cross.y * inverse),
                  static_cast<float>(cross.z * inverse)};
    if (CountsAsZero(n.x) && CountsAsZero(n.y) && CountsAsZero(n.z))
        return std::nullopt;
    return n;
}

std::vector<PolygonFace> PolygonFaces(const std::vector<Vec3f>& nodes, TPolygonParts parts) {
    std::vector<PolygonFace> faces;
    if (nodes.size() < 2)
        return faces;
    const std::optional<Vec3f> normal = PolygonNormal(nodes);
    if (parts.ppTop)
        faces.push_back({nodes, normal});
    if (parts.ppBottom) {
        std::vector<Vec3f> reversed(nodes.rbegin(), nodes.rend());
        faces.push_back({std::move(reversed), normal ? std::optional(-*normal) : std::nullopt});
    }
    return faces;
}

void BuildPolygon(const std::vector<Vec3f>& nodes, TPolygonParts parts, PolygonSink& sink) {
    for (const PolygonFace& face : PolygonFaces(nodes, parts))
        TessellateFace(face, sink);
}

} // namespace plandor
