#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace talvoran {

/// Draws a mesh at its object. Equal meshes with like materials are drawn together as instances.
class MeshRenderer : public Renderer {
public:
    Asset<Mesh> mesh;         ///< see `Mesh::Load` for the names
    bool atPivot = false;     ///< on creation, moves the object to where its part lies in the model
    bool castShadow = false;  ///< flat, on the ground beneath

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

    static void Describe(Type<MeshRenderer>& type);

private:
    void Created() override;
    void DrawShadow(DrawList& list) const;
};

}  // namespace talvoran
