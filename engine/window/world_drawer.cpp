/*
 * Draws the world in two separate steps: meshes through GL, then circles and name plates through
 * an ImGui draw list. DrawMeshes walks the runtime's objects, sorts what it finds into opaque and
 * blended items, and draws them with the single program that Start builds; until Start succeeds it
 * returns at once. Vertex data is uploaded on first use and kept in a cache keyed by mesh address,
 * which DrawMeshes also clears of meshes that no longer exist. DrawOverlays uses no GL of its own
 * and projects points through the camera on the CPU.
 */
#include "engine/window/world_drawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/circle_indicator.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/window/gl.h"

namespace engine {
namespace {

using Matrix = std::array<float, 16>;  // column-major, as GL reads it

// Locations 0 and 1 must match the attributes that Upload sets. Normals have their own matrix
// because the model matrix would tilt them under uneven scale.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat3 normalModel;
uniform mat4 viewProjection;
out vec3 worldNormal;
void main() {
    worldNormal = normalModel * normal;
    gl_Position = viewProjection * model * vec4(position, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
uniform vec4 colour;
uniform vec3 towardLight;
uniform vec3 lightColour;
out vec4 fragment;
void main() {
    // Both faces are lit: the meshes' winding is not known.
    float lit = abs(dot(normalize(worldNormal), towardLight));
    fragment = vec4(colour.rgb * (0.35 + 0.65 * lit) * lightColour, colour.a);
}
)";

// Returns 0 on failure, which GL never uses as a shader name, so callers can test the result
// directly. The log text is cut to fit the 512 byte buffer.
unsigned Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 512> text{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
        Log::Warning("The world's shader does not build: {}", text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The camera's view as Camera::WorldToViewportPoint has it, with the depth between its planes.
Matrix ViewProjection(const Camera& camera) {
    const Transform& t = camera.transform();
    const Vector3 r = t.right(), u = t.up(), f = t.forward(), p = t.position();
    const float n = camera.nearClipPlane();
    // Keeps the far plane beyond the near one, since both depth terms divide by far - n.
    const float far = std::max(camera.farClipPlane(), n + 1e-3f);
    // The field of view is the vertical angle: 60 degrees gives 1 / tan(30) = 1.732, and the
    // horizontal factor follows by dividing by the aspect.
    const float focal = 1.0f / std::tan(camera.fieldOfView() * Mathf::Deg2Rad / 2);
    const float a = focal / camera.aspect();
    // These take the near plane to -1 and the far plane to 1 after the division by w. With n = 1
    // and far = 3, zz is 2 and zw is -3: depth 1 gives -1 / 1 = -1, depth 3 gives 3 / 3 = 1.
    const float zz = (far + n) / (far - n), zw = -2 * far * n / (far - n);
    auto dot = [](Vector3 x, Vector3 y) { return x.x * y.x + x.y * y.y + x.z * y.z; };
    // Rows: x = a * right, y = focal * up, z = zz * forward + zw, w = forward.
    return {a * r.x,
            focal * u.x,
            zz * f.x,
            f.x,
            a * r.y,
            focal * u.y,
            zz * f.y,
            f.y,
            a * r.z,
            focal * u.z,
            zz * f.z,
            f.z,
            -a * dot(r, p),
            -focal * dot(u, p),
            -zz * dot(f, p) + zw,
            -dot(f, p)};
}

// Both matrices are column-major, ready for glUniformMatrix without a transpose.
struct Placement {
    Matrix model;
    std::array<float, 9> normal;
};

Placement PlacementOf(const Transform& t, Vector3 extraScale, Vector3 offset) {
    const Vector3 s = t.lossyScale();
    const Vector3 sc{s.x * extraScale.x, s.y * extraScale.y, s.z * extraScale.z};
    const Vector3 r = t.right(), u = t.up(), f = t.forward();
    const Vector3 p = t.TransformPoint(offset);
    // Normals need the inverse scale: an x scale of 2 halves their x part, which keeps them at
    // right angles to the stretched surface. A scale near zero gives 0 instead of an infinite
    // value.
    auto inv = [](float v) { return std::abs(v) > 1e-8f ? 1 / v : 0.0f; };
    return {{r.x * sc.x, r.y * sc.x, r.z * sc.x, 0, u.x * sc.y, u.y * sc.y, u.z * sc.y, 0,
             f.x * sc.z, f.y * sc.z, f.z * sc.z, 0, p.x, p.y, p.z, 1},
            {r.x * inv(sc.x), r.y * inv(sc.x), r.z * inv(sc.x), u.x * inv(sc.y), u.y * inv(sc.y),
             u.z * inv(sc.y), f.x * inv(sc.z), f.y * inv(sc.z), f.z * inv(sc.z)}};
}

// Parts outside 0 to 1 are clamped before rounding, so they cannot spill into a neighbouring byte;
// 0.5 becomes 127.5 and rounds to 128.
ImU32 ToImColor(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// Each corner's index holds its sides as bits, x in 1, y in 2 and z in 4: corner 5 is (0.5, 0,
// 0.5). The base lies at y 0, so the box stands on the object's position. It has no normals, which
// makes Upload shade it flat.
std::shared_ptr<Mesh> UnitBox() {
    auto box = std::make_shared<Mesh>();
    for (int i = 0; i < 8; ++i)
        box->vertices.push_back(
            {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 1.0f : 0.0f, (i & 4) ? 0.5f : -0.5f});
    box->triangles = {0, 1, 3, 0, 3, 2, 4, 7, 5, 4, 6, 7, 0, 4, 5, 0, 5, 1,
                      2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    return box;
}

}  // namespace

WorldDrawer::~WorldDrawer() {
    // Uploaded holds bare GL names that nothing frees by itself, so each cache entry has to go
    // through Release.
    for (auto& [key, m] : meshes_)
        Release(m);
    if (program_)
        glDeleteProgram(program_);
}

bool WorldDrawer::Start() {
    unsigned vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    unsigned fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs)
        return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Once attached, shaders are only marked for deletion here; GL frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Warning("The world's shader does not link");
        glDeleteProgram(program_);
        // Zero is what DrawMeshes and the destructor take to mean that there is no program.
        program_ = 0;
        return false;
    }
    model_ = glGetUniformLocation(program_, "model");
    normalModel_ = glGetUniformLocation(program_, "normalModel");
    viewProjection_ = glGetUniformLocation(program_, "viewProjection");
    colour_ = glGetUniformLocation(program_, "colour");
    light_ = glGetUniformLocation(program_, "towardLight");
    lightColour_ = glGetUniformLocation(program_, "lightColour");
    // The box reaches GL through MeshOf like other meshes, and holding it here keeps its cache
    // entry from expiring.
    box_ = UnitBox();
    return true;
}

WorldDrawer::Uploaded WorldDrawer::Upload(const Mesh& mesh) {
    // Position and normal per drawn vertex; triangles with an index outside the mesh are left
    // out, as are normals that do not match the vertices.
    const std::size_t n = mesh.vertices.size();
    const bool smooth = mesh.normals.size() == n;
    std::vector<float> data;
    data.reserve(mesh.triangles.size() * 6);
    // Stops before an incomplete last triangle: 7 indices give two triangles and the seventh is
    // ignored.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        std::array<int, 3> idx{mesh.triangles[t], mesh.triangles[t + 1], mesh.triangles[t + 2]};
        if (std::any_of(idx.begin(), idx.end(),
                        [n](int i) { return i < 0 || static_cast<std::size_t>(i) >= n; }))
            continue;
        const Vector3 a = mesh.vertices[static_cast<std::size_t>(idx[0])];
        const Vector3 b = mesh.vertices[static_cast<std::size_t>(idx[1])];
        const Vector3 c = mesh.vertices[static_cast<std::size_t>(idx[2])];
        // Left at its raw length, because the fragment shader normalises it.
        const Vector3 face = Vector3::Cross(b - a, c - a);
        for (int i : idx) {
            const Vector3 v = mesh.vertices[static_cast<std::size_t>(i)];
            const Vector3 nv = smooth ? mesh.normals[static_cast<std::size_t>(i)] : face;
            data.insert(data.end(), {v.x, v.y, v.z, nv.x, nv.y, nv.z});
        }
    }
    Uploaded u;
    // The source sizes are stored for MeshOf to compare, while count covers only the triangles
    // that were kept, so the two can differ.
    u.vertices = mesh.vertices.size();
    u.triangles = mesh.triangles.size();
    u.count = static_cast<int>(data.size() / 6);
    glGenVertexArrays(1, &u.vao);
    glGenBuffers(1, &u.buffer);
    glBindVertexArray(u.vao);
    glBindBuffer(GL_ARRAY_BUFFER, u.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    // Six floats make a vertex of 24 bytes, with the normal starting at byte 12. The vertex array
    // must be bound by now, as it records this layout and the buffer for later draws.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    return u;
}

// The names in u are stale afterwards, so the entry must be erased or go away with the drawer.
void WorldDrawer::Release(Uploaded& u) {
    glDeleteBuffers(1, &u.buffer);
    glDeleteVertexArrays(1, &u.vao);
}

// Returns the cached upload or makes a new one; mesh must not be null. A new mesh can get the
// address of a destroyed one, so a hit on the key is not enough: the weak pointer must still lead
// to this very mesh, and both counts must be unchanged.
const WorldDrawer::Uploaded* WorldDrawer::MeshOf(const std::shared_ptr<const Mesh>& mesh) {
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end()) {
        if (it->second.source.lock() == mesh && it->second.vertices == mesh->vertices.size() &&
            it->second.triangles == mesh->triangles.size())
            return &it->second;
        Release(it->second);
        meshes_.erase(it);
    }
    Uploaded u = Upload(*mesh);
    u.source = mesh;
    // Map elements stay in place when others are inserted, so the pointers DrawMeshes gathers
    // remain good while it uploads further meshes.
    return &(meshes_[mesh.get()] = u);
}

void WorldDrawer::DrawMeshes(Camera& camera, int width, int height) {
    if (!program_)
        return;
    // Done before items are gathered, so that no item points to an erased entry.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            Release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    struct Item {
        const Uploaded* mesh;
        Placement at;
        Color colour;
        float depth;
    };
    std::vector<Item> opaque, blended;
    // Used when no enabled directional light is found; the direction points from the surface to
    // the light.
    Vector3 towardLight = Vector3{0.35f, 1, -0.45f}.normalized();
    Color lightColour = Color::white();
    bool lightFound = false;
    const Transform& eye = camera.transform();
    Runtime::Current().ForEachObject(
        [&](GameObject& go) {
            // The first match in the walk wins, and later lights are ignored.
            if (auto* light = go.GetComponent<Light>(); !lightFound && light && light->enabled() &&
                                                        light->type() == LightType::Directional) {
                lightFound = true;
                towardLight = -go.transform().forward();
                const float i = std::clamp(light->intensity(), 0.0f, 2.0f);
                const Color c = light->color();
                lightColour = {c.r * i, c.g * i, c.b * i, 1};
            }
            for (Renderer* r : go.GetComponents<Renderer>()) {
                if (!r->enabled())
                    continue;
                std::shared_ptr<const Mesh> mesh;
                // A skinned mesh is drawn with its vertices as stored, with no bones applied. If
                // it has no mesh, the object's MeshFilter is not consulted and the box is drawn.
                if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r))
                    mesh = skinned->sharedMesh();
                else if (auto* filter = go.GetComponent<MeshFilter>())
                    mesh = filter->sharedMesh();
                const bool shape = !mesh;
                const Uploaded* uploaded = MeshOf(shape ? box_ : mesh);
                // A mesh without one usable triangle is skipped, not replaced by the box.
                if (!uploaded || uploaded->count == 0)
                    continue;
                auto material = r->sharedMaterial();
                Color c = material ? material->color() : Color{0.8f, 0.8f, 0.8f, 1};
                // A shape stands for a body: about a person's size, on its object's feet.
                Item item{uploaded,
                          shape ? PlacementOf(go.transform(), {0.8f, 1.8f, 0.8f}, {})
                                : PlacementOf(go.transform(), Vector3::one(), {}),
                          c,
                          Vector3::Dot(go.transform().position() - eye.position(), eye.forward())};
                // The material's mode decides, not its alpha: an opaque item is drawn with
                // blending off, so a colour with alpha 0.5 still covers fully.
                if (material && material->renderMode() == MaterialRenderMode::Transparent)
                    blended.push_back(item);
                else
                    opaque.push_back(item);
            }
        },
        false);
    // Blended ones far to near, after the opaque ones.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });

    const Matrix viewProjection = ViewProjection(camera);
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    // Must come before the uniform calls, which write to the program in use.
    glUseProgram(program_);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.data());
    glUniform3f(light_, towardLight.x, towardLight.y, towardLight.z);
    glUniform3f(lightColour_, lightColour.r, lightColour.g, lightColour.b);
    auto draw = [&](const Item& item) {
        glUniformMatrix4fv(model_, 1, GL_FALSE, item.at.model.data());
        glUniformMatrix3fv(normalModel_, 1, GL_FALSE, item.at.normal.data());
        glUniform4f(colour_, item.colour.r, item.colour.g, item.colour.b, item.colour.a);
        glBindVertexArray(item.mesh->vao);
        glDrawArrays(GL_TRIANGLES, 0, item.mesh->count);
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& item : opaque)
        draw(item);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended items are still hidden by nearer opaque ones, but write no depth, so they cannot cut
    // each other out.
    glDepthMask(GL_FALSE);
    for (const Item& item : blended)
        draw(item);
    // Restored because a later depth clear has no effect while depth writes are off.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
}

void WorldDrawer::DrawOverlays(Camera& camera, ImDrawList& list, const WindowSpace& space,
                               const FontCache& fonts) {
    // The camera's screen is the virtual screen when its pixel size is the screen's.
    const float cx = static_cast<float>(Screen::width()) / static_cast<float>(camera.pixelWidth());
    const float cy =
        static_cast<float>(Screen::height()) / static_cast<float>(camera.pixelHeight());
    // Goes from camera pixels to the virtual screen and then to the window. `out` is written in
    // either case; the result tells whether the point lies beyond the near plane, and callers use
    // `out` only then.
    auto project = [&](Vector3 world, ImVec2& out) {
        Vector3 s = camera.WorldToScreenPoint(world);
        out = space.ToWindow(s.x * cx, s.y * cy);
        return s.z > camera.nearClipPlane();
    };
    Runtime::Current().ForEachObject(
        [&](GameObject& go) {
            ImVec2 at;
            if (auto* circle = go.GetComponent<CircleIndicator>(); circle && circle->enabled()) {
                std::vector<ImVec2> points;
                for (Vector3 w : circle->outline())
                    if (project(w, at))
                        points.push_back(at);
                // Points behind the near plane were dropped, so a circle that is partly behind the
                // camera is closed straight across the gap. Fewer than three points make no
                // outline.
                if (points.size() > 2)
                    list.AddPolyline(points.data(), static_cast<int>(points.size()),
                                     IM_COL32(240, 200, 60, 255), ImDrawFlags_Closed, 2);
            }
            if (auto* canvas = go.GetComponent<Canvas>();
                canvas && canvas->renderMode == RenderMode::WorldSpace && canvas->enabled() &&
                project(go.transform().position(), at)) {
                // Name plates: the canvas's labels centred over its place in the world.
                float y = at.y;
                for (Label* label : go.GetComponentsInChildren<Label>()) {
                    if (!label->enabled())
                        continue;
                    const std::string text = label->shownText();
                    ImFont* font = fonts.Of(label->fontStyle);
                    // The size is 18 virtual pixels; at sy 1.5 the text is 27 window pixels high.
                    const float size = 18 * space.sy;
                    ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0, text.c_str());
                    list.AddText(font, size, {at.x - extent.x / 2, y - extent.y},
                                 ToImColor(label->color), text.c_str());
                    y -= extent.y;
                }
            }
        },
        false);
}

}  // namespace engine
