#pragma once

#include <imgui.h>

#include <map>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/window/font_cache.h"
#include "engine/window/window_space.h"

namespace engine {

// Draws the world through the main camera: the renderers' meshes lit by the first directional
// light (a renderer without a mesh as a shaded box standing on its object's place), then the
// ground circles and the world-space canvases' labels (name plates) over them.
class WorldDrawer {
public:
    WorldDrawer() = default;
    WorldDrawer(const WorldDrawer&) = delete;
    WorldDrawer& operator=(const WorldDrawer&) = delete;
    // Needs the GL context current.
    ~WorldDrawer();

    // Needs the GL context current; false when the shaders do not build.
    bool Start();
    // The meshes, in GL, into the window's `width` x `height` pixels.
    void DrawMeshes(Camera& camera, int width, int height);
    // The ground circles and name plates, into an ImGui draw list.
    void DrawOverlays(Camera& camera, ImDrawList& list, const WindowSpace& space,
                      const FontCache& fonts);

private:
    struct Uploaded {
        std::weak_ptr<const Mesh> source;
        std::size_t vertices = 0, triangles = 0;  // the sizes it was uploaded with
        unsigned vao = 0, buffer = 0;
        int count = 0;  // vertices drawn
    };
    const Uploaded* MeshOf(const std::shared_ptr<const Mesh>& mesh);
    static Uploaded Upload(const Mesh& mesh);
    static void Release(Uploaded& u);

    unsigned program_ = 0;
    int model_ = -1, normalModel_ = -1, viewProjection_ = -1, colour_ = -1, light_ = -1,
        lightColour_ = -1;
    std::map<const Mesh*, Uploaded> meshes_;
    std::shared_ptr<Mesh> box_;
};

}  // namespace engine
