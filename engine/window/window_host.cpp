/*
 * Owns the SDL window, its OpenGL context and the drawers, fonts and sound that depend on them.
 * Open builds these in order of need, and the destructor, which also runs when Open gives up half
 * way, releases those that exist. Attach hooks the host into the current runtime, one hook pumping
 * events and the other drawing. A frame draws meshes, then the overlays and widgets through ImGui,
 * swaps the buffers and last syncs the sound.
 */
#include "engine/window/window_host.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/window/audio_device.h"
#include "engine/window/font_cache.h"
#include "engine/window/gl.h"
#include "engine/window/texture_cache.h"
#include "engine/window/ui_drawer.h"
#include "engine/window/window_input.h"
#include "engine/window/window_space.h"
#include "engine/window/world_drawer.h"

namespace engine {

struct WindowHost::Parts {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Set once both ImGui backends have started; the destructor goes by it.
    bool imgui = false;
    // GL objects: made after the context and released before it.
    std::optional<TextureCache> textures;
    std::optional<WorldDrawer> world;
    FontCache fonts;
    std::unique_ptr<AudioDevice> audio;
};

WindowHost::~WindowHost() {
    // The hooks hold a pointer to this host, so they go before anything they use.
    Detach();
    if (!parts_)
        return;
    parts_->audio.reset();
    if (parts_->context) {
        // Deleting GL objects acts on the current context, which may be another one by now.
        SDL_GL_MakeCurrent(parts_->window, parts_->context);
        parts_->world.reset();
        parts_->textures.reset();
    }
    // The OpenGL backend frees its own GL objects, so this comes before the context is deleted.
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
    // SDL reads these attributes when it creates the window and context, so they are set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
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
    // Asks for swaps that wait for the display's refresh, which then paces Draw.
    SDL_GL_SetSwapInterval(1);
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Keeps ImGui from writing its settings file to the working directory.
    ImGui::GetIO().IniFilename = nullptr;
    p.fonts.Load();
    p.imgui = ImGui_ImplSDL2_InitForOpenGL(p.window, p.context) &&
              ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!p.imgui) {
        Log::Warning("No window: the UI renderer does not start");
        ImGui::DestroyContext();
        return nullptr;
    }
    p.textures.emplace();
    p.world.emplace();
    // Not fatal: the window still opens for the UI.
    if (!p.world->Start())
        Log::Warning("The world is not drawn: its shaders do not build");
    // Counted in pixels, as glViewport and glReadPixels need, and not always the size asked for.
    SDL_GL_GetDrawableSize(p.window, &host->width_, &host->height_);
    Log::Info("Window open: {} x {}", host->width_, host->height_);
    // May be null; the window works without sound, and Draw checks before it syncs.
    p.audio = AudioDevice::Open();
    return host;
}

AudioDevice* WindowHost::audio() const {
    return parts_ ? parts_->audio.get() : nullptr;
}

// Both hooks capture this, so the host has to outlive them or be detached first.
void WindowHost::Attach() {
    auto& rt = Runtime::Current();
    rt.inputHook = [this] { PumpEvents(); };
    rt.drawHook = [this] { Draw(); };
}

void WindowHost::Detach() {
    // The runtime may be gone before the host, and its hooks with it.
    if (!Runtime::HasCurrent())
        return;
    auto& rt = Runtime::Current();
    rt.inputHook = nullptr;
    rt.drawHook = nullptr;
}

void WindowHost::PumpEvents() {
    FeedWindowEvents(width_, height_);
    // Read after the events, so a resize among them counts in the next Draw.
    SDL_GL_GetDrawableSize(parts_->window, &width_, &height_);
}

void WindowHost::Draw() {
    Parts& p = *parts_;
    SDL_GL_MakeCurrent(p.window, p.context);
    // Window pixels per screen unit: a window 1600 wide over a screen of 800 gives 2.
    const WindowSpace space{static_cast<float>(width_) / static_cast<float>(Screen::width()),
                            static_cast<float>(height_) / static_cast<float>(Screen::height())};

    Camera* camera = Camera::main();
    Color background = camera ? camera->backgroundColor() : Color{0.1f, 0.1f, 0.12f, 1};
    glViewport(0, 0, width_, height_);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera)
        p.world->DrawMeshes(*camera, width_, height_);

    // Both backends prepare their part before ImGui::NewFrame reads it.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // The background list is rendered before the foreground one, so world overlays lie under the
    // widgets.
    if (camera)
        p.world->DrawOverlays(*camera, *ImGui::GetBackgroundDrawList(), space, p.fonts);
    UiDrawer(*p.textures, p.fonts).Draw(*ImGui::GetForegroundDrawList(), space);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // Waits until the draw data is rendered, since its commands refer to textures by id.
    p.textures->Sweep();
    // Read before the swap, after which the back buffer's content is undefined. GL returns the
    // rows from the bottom up, four bytes a pixel.
    if (keepFrames_) {
        lastFrame_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, lastFrame_.data());
    }
    SDL_GL_SwapWindow(p.window);
    if (p.audio)
        p.audio->Sync();
}

}  // namespace engine
