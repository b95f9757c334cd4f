#pragma once

#include "scene/Material.h"
#include "scene/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace plandor {

class TGLScene;

enum class ObjectKind { Root, Cube, Sphere, Polygon, LightSource, Camera };

// A named object of the scene: placement, visibility, children and the local transform
// built from them. Every write goes through a setter so that the scene hears of it.
class SceneObject {
public:
    SceneObject(std::string name, ObjectKind kind);
    virtual ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    ObjectKind Kind() const { return kind_; }

    const Vec4f& Position() const { return position_; }
    const Vec4f& Scale() const { return scale_; }
    const Vec4f& Direction() const { return direction_; }
    const Vec4f& Up() const { return up_; }
    bool Visible() const { return visible_; }

    // One coordinate (0 = x, 1 = y, 2 = z, 3 = w) of a placement vector.
    void SetPosition(int coord, float value);
    void SetScale(int coord, float value);
    void SetPosition(Vec4f value);
    void SetScale(Vec4f value);
    void SetDirection(Vec4f value);
    void SetUp(Vec4f value);
    void SetVisible(bool visible);

    // The matrix rows: left * Scale.x, Up * Scale.y, Direction * Scale.z, Position;
    // rebuilt here only when an input changed since the last build.
    const Mat4f& LocalMatrix();

    // The parent's world transform times the local one.
    Mat4f WorldMatrix();
    Vec3f WorldPosition();

    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);

    TGLScene* Scene() const { return scene_; }

    // Objects that carry a material (cube, sphere, polygon) return it.
    virtual TGLMaterial* Material() { return nullptr; }

protected:
    // Tells the scene that this object changed, unless the scene is loading.
    void NotifyChange();

private:
    void MarkTransformChanged();
    void AttachTo(TGLScene* scene);

    std::string name_;
    ObjectKind kind_;
    Vec4f position_{0, 0, 0, 1};
    Vec4f scale_{1, 1, 1, 0};
    Vec4f direction_{0, 0, 1, 0};
    Vec4f up_{0, 1, 0, 0};
    bool visible_ = true;
    bool transformChanged_ = true;
    Mat4f localMatrix_;
    SceneObject* parent_ = nullptr;
    TGLScene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;

    friend class TGLScene;
};

// Cube, sphere and polygon: scene objects with a material.
class MaterialObject : public SceneObject {
public:
    using SceneObject::SceneObject;
    TGLMaterial* Material() override { return &material_; }
    const TGLMaterial& GetMaterial() const { return material_; }

private:
    TGLMaterial material_;
};

} // namespace plandor
