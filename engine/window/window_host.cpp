#include "engine/window/window_host.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/circle_indicator.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

ImU32 ToImColor(Color c, float alpha) {
    auto byte = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha));
}

KeyCode KeyOf(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return static_cast<KeyCode>(key);
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    if (key == SDLK_KP_0)
        return KeyCode::Keypad0;
    return KeyCode::None;
}

}  // namespace

struct WindowHost::Parts {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool imgui = false;
    struct Uploaded {
        std::weak_ptr<const Texture2D> source;
        GLuint id = 0;
    };
    std::map<const Texture2D*, Uploaded> textures;

    // Window pixels per virtual screen pixel.
    float sx = 1, sy = 1;

    ImVec2 ToWindow(float x, float y) const {
        return {x * sx, (static_cast<float>(Screen::height()) - y) * sy};
    }
    GLuint TextureOf(const std::shared_ptr<const Texture2D>& t);
    void DrawWorld(ImDrawList& list);
    void DrawWidget(ImDrawList& list, GameObject& go, float alpha);
    void DrawImage(ImDrawList& list, const Image& image, ImVec2 min, ImVec2 max, float alpha);
    void DrawLabel(ImDrawList& list, const Label& label, ImVec2 min, ImVec2 max, float size,
                   float alpha);
};

WindowHost::~WindowHost() {
    Detach();
    if (!parts_)
        return;
    if (parts_->context) {
        SDL_GL_MakeCurrent(parts_->window, parts_->context);
        for (auto& [key, t] : parts_->textures)
            glDeleteTextures(1, &t.id);
    }
    if (parts_->imgui) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (parts_->context)
        SDL_GL_DeleteContext(parts_->context);
    if (parts_->window)
        SDL_DestroyWindow(parts_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<WindowHost> WindowHost::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning("No window: SDL video does not start ({})", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<WindowHost> host(new WindowHost());
    host->parts_ = std::make_unique<Parts>();
    Parts& p = *host->parts_;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    p.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!p.window) {
        Log::Warning("No window: {}", SDL_GetError());
        return nullptr;
    }
    p.context = SDL_GL_CreateContext(p.window);
    if (!p.context) {
        Log::Warning("No window: no OpenGL 3.3 context ({})", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(p.window, p.context);
    SDL_GL_SetSwapInterval(1);
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    p.imgui = ImGui_ImplSDL2_InitForOpenGL(p.window, p.context) &&
              ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!p.imgui) {
        Log::Warning("No window: the UI renderer does not start");
        ImGui::DestroyContext();
        return nullptr;
    }
    SDL_GL_GetDrawableSize(p.window, &host->width_, &host->height_);
    Log::Info("Window open: {} x {}", host->width_, host->height_);
    return host;
}

void WindowHost::Attach() {
    auto& rt = Runtime::Current();
    rt.inputHook = [this] { PumpEvents(); };
    rt.drawHook = [this] { Draw(); };
}

void WindowHost::Detach() {
    if (!Runtime::HasCurrent())
        return;
    auto& rt = Runtime::Current();
    rt.inputHook = nullptr;
    rt.drawHook = nullptr;
}

void WindowHost::PumpEvents() {
    auto& input = Input::state();
    const float toScreenX = static_cast<float>(Screen::width()) / static_cast<float>(width_);
    const float toScreenY = static_cast<float>(Screen::height()) / static_cast<float>(height_);
    auto screenPoint = [&](float x, float y) {
        return Vector2{x * toScreenX, static_cast<float>(Screen::height()) - y * toScreenY};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (KeyCode k = KeyOf(e.key.keysym.sym); k != KeyCode::None)
                    input.SetKey(k, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                input.AddText(e.text.text);
                break;
            case SDL_MOUSEMOTION: {
                Vector2 at =
                    screenPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                input.SetMousePosition(at);
                // The mouse stands in for a finger while its left button is held.
                if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                    input.SetTouch(0, at);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID)
                    break;
                int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                             : e.button.button == SDL_BUTTON_RIGHT  ? 1
                             : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
                if (button < 0)
                    break;
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                Vector2 at =
                    screenPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                input.SetMousePosition(at);
                input.SetMouseButton(button, down);
                if (button == 0) {
                    if (down)
                        input.SetTouch(0, at);
                    else
                        input.EndTouch(0);
                }
                break;
            }
            case SDL_MOUSEWHEEL:
                input.AddScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Fingers after the mouse's id 0.
                int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
                Vector2 at{e.tfinger.x * static_cast<float>(Screen::width()),
                           (1 - e.tfinger.y) * static_cast<float>(Screen::height())};
                if (e.type == SDL_FINGERUP)
                    input.EndTouch(id);
                else
                    input.SetTouch(id, at);
                break;
            }
            default:
                break;
        }
    }
    SDL_GL_GetDrawableSize(parts_->window, &width_, &height_);
}

void WindowHost::Draw() {
    Parts& p = *parts_;
    SDL_GL_MakeCurrent(p.window, p.context);
    p.sx = static_cast<float>(width_) / static_cast<float>(Screen::width());
    p.sy = static_cast<float>(height_) / static_cast<float>(Screen::height());

    Color background{0.1f, 0.1f, 0.12f, 1};
    if (Camera* camera = Camera::main())
        background = camera->backgroundColor();
    glViewport(0, 0, width_, height_);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    p.DrawWorld(*ImGui::GetBackgroundDrawList());

    std::vector<Canvas*> roots;
    Runtime::Current().ForEachObject(
        [&](GameObject& go) {
            if (auto* c = go.GetComponent<Canvas>(); c && c->isActiveAndEnabled() &&
                                                     c->isRootCanvas() &&
                                                     c->renderMode != RenderMode::WorldSpace)
                roots.push_back(c);
        },
        false);
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    for (Canvas* c : roots)
        p.DrawWidget(list, c->gameObject(), 1);

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    if (keepFrames_) {
        lastFrame_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, lastFrame_.data());
    }
    SDL_GL_SwapWindow(p.window);
}

GLuint WindowHost::Parts::TextureOf(const std::shared_ptr<const Texture2D>& t) {
    auto it = textures.find(t.get());
    if (it != textures.end() && it->second.source.lock() == t)
        return it->second.id;
    if (it != textures.end()) {
        glDeleteTextures(1, &it->second.id);
        textures.erase(it);
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t->pixels().data());
    textures[t.get()] = {t, id};
    return id;
}

void WindowHost::Parts::DrawWorld(ImDrawList& list) {
    Camera* camera = Camera::main();
    if (!camera)
        return;
    // The camera's screen is the virtual screen when its pixel size is the screen's.
    const float cx = static_cast<float>(Screen::width()) / static_cast<float>(camera->pixelWidth());
    const float cy =
        static_cast<float>(Screen::height()) / static_cast<float>(camera->pixelHeight());
    auto project = [&](Vector3 world, ImVec2& out) {
        Vector3 s = camera->WorldToScreenPoint(world);
        out = ToWindow(s.x * cx, s.y * cy);
        return s.z > camera->nearClipPlane();
    };
    Runtime::Current().ForEachObject(
        [&](GameObject& go) {
            ImVec2 at;
            if (auto* circle = go.GetComponent<CircleIndicator>(); circle && circle->enabled()) {
                std::vector<ImVec2> points;
                for (Vector3 w : circle->outline())
                    if (project(w, at))
                        points.push_back(at);
                if (points.size() > 2)
                    list.AddPolyline(points.data(), static_cast<int>(points.size()),
                                     IM_COL32(240, 200, 60, 255), ImDrawFlags_Closed, 2);
            }
            if (auto* r = go.GetComponent<Renderer>(); r && r->enabled()) {
                if (!project(go.transform().position(), at))
                    return;
                Vector3 s = camera->WorldToScreenPoint(go.transform().position());
                // Simple shaded shapes: nearer is bigger, lit from the top left.
                float radius = std::clamp(400.0f / s.z, 3.0f, 60.0f) * sy;
                Color c = Color::white();
                if (auto m = r->sharedMaterial())
                    c = m->color();
                list.AddCircleFilled(at, radius,
                                     ToImColor({c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1}, 1));
                list.AddCircleFilled({at.x - radius * 0.25f, at.y - radius * 0.25f}, radius * 0.7f,
                                     ToImColor(c, 1));
            }
            if (auto* canvas = go.GetComponent<Canvas>();
                canvas && canvas->renderMode == RenderMode::WorldSpace && canvas->enabled() &&
                project(go.transform().position(), at)) {
                // Name plates: the canvas's labels centred over its place in the world.
                float y = at.y;
                for (Label* label : go.GetComponentsInChildren<Label>()) {
                    const std::string text = label->shownText();
                    float size = 18 * sy;
                    ImVec2 extent = ImGui::GetFont()->CalcTextSizeA(size, 1e9f, 0, text.c_str());
                    list.AddText(ImGui::GetFont(), size, {at.x - extent.x / 2, y - extent.y},
                                 ToImColor(label->color, 1), text.c_str());
                    y -= extent.y;
                }
            }
        },
        false);
}

void WindowHost::Parts::DrawWidget(ImDrawList& list, GameObject& go, float alpha) {
    if (!go.activeInHierarchy())
        return;
    RectTransform* rt = FindRectTransform(go);
    if (rt) {
        if (CanvasGroup* group = rt->canvasGroup(); group && group->enabled())
            alpha = (group->ignoreParentGroups ? 1 : alpha) * group->alpha;
        if (Graphic* g = rt->graphic(); g && g->enabled() && alpha > 0) {
            RectGeometry geometry = rt->ComputeGeometry();
            const Rect& r = geometry.screen;
            ImVec2 min = ToWindow(r.x, r.y + r.height);
            ImVec2 max = ToWindow(r.x + r.width, r.y);
            if (auto* image = dynamic_cast<Image*>(g))
                DrawImage(list, *image, min, max, alpha);
            else if (auto* label = dynamic_cast<Label*>(g))
                DrawLabel(list, *label, min, max, label->fontSize * geometry.unitScale.y * sy,
                          alpha);
        }
    }
    for (std::size_t i = 0; i < go.childCount(); ++i)
        DrawWidget(list, *go.GetChild(i), alpha);
}

void WindowHost::Parts::DrawImage(ImDrawList& list, const Image& image, ImVec2 min, ImVec2 max,
                                  float alpha) {
    ImU32 colour = ToImColor(image.color, alpha);
    const float fill = image.type == Image::Type::Filled ? image.fillAmount() : 1;
    if (fill <= 0)
        return;
    ImVec2 uvMin{0, 0}, uvMax{1, 1};
    if (fill < 1) {
        switch (image.fillMethod) {
            case Image::FillMethod::Horizontal:
                if (image.fillOrigin == 0) {
                    max.x = min.x + (max.x - min.x) * fill;
                    uvMax.x = fill;
                } else {
                    min.x = max.x - (max.x - min.x) * fill;
                    uvMin.x = 1 - fill;
                }
                break;
            case Image::FillMethod::Vertical:
                if (image.fillOrigin == 0) {
                    min.y = max.y - (max.y - min.y) * fill;
                    uvMin.y = 1 - fill;
                } else {
                    max.y = min.y + (max.y - min.y) * fill;
                    uvMax.y = fill;
                }
                break;
            default: {
                // Radial fills as a pie from the top.
                ImVec2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
                float radius = std::min(max.x - min.x, max.y - min.y) / 2;
                float start = -kPi / 2;
                float sweep = 2 * kPi * fill * (image.fillClockwise ? 1 : -1);
                list.PathLineTo(centre);
                list.PathArcTo(centre, radius, start, start + sweep, 32);
                list.PathFillConvex(colour);
                return;
            }
        }
    }
    if (image.texture && image.texture->width() > 0 && image.texture->height() > 0 &&
        !image.texture->pixels().empty()) {
        auto id =
            reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(TextureOf(image.texture)));
        list.AddImage(id, min, max, uvMin, uvMax, colour);
    } else {
        list.AddRectFilled(min, max, colour);
    }
}

void WindowHost::Parts::DrawLabel(ImDrawList& list, const Label& label, ImVec2 min, ImVec2 max,
                                  float size, float alpha) {
    const std::string text = label.shownText();
    if (text.empty() || size <= 0)
        return;
    ImFont* font = ImGui::GetFont();
    ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0, text.c_str());
    int column = static_cast<int>(label.alignment) % 3;
    int row = static_cast<int>(label.alignment) / 3;
    ImVec2 at{min.x + (max.x - min.x - extent.x) * static_cast<float>(column) / 2,
              min.y + (max.y - min.y - extent.y) * static_cast<float>(row) / 2};
    Color c = label.color;
    if (label.enableVertexGradient) {
        // One colour per draw: the top left corner's, over the label's own.
        const Color& g = label.colorGradient.topLeft;
        c = {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
    }
    list.AddText(font, size, at, ToImColor(c, alpha), text.c_str());
}

}  // namespace engine
