/*
 * Empties SDL's event queue on each call and turns what it finds into changes of the shared input
 * state. Each event goes to ImGui first and then through one switch, where keys are translated by
 * KeyOf and pointer positions by a local helper. Positions end up in virtual screen pixels with y
 * growing upwards, while SDL counts y downwards. Touch 0 belongs to the mouse and fingers take ids
 * from 1, so both can be down at once.
 */
#include "engine/window/window_input.h"

#include <SDL.h>
#include <imgui_impl_sdl.h>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

// Returns KeyCode::None for a key with no counterpart, and the caller then drops the event.
KeyCode KeyOf(SDL_Keycode key) {
    // SDL codes letters and digits by their ASCII values, so SDLK_a is 97; the cast holds only
    // while KeyCode uses the same numbers.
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
    // Mapped by distance from the first key: F3 lies 2 past SDLK_F1 and becomes KeyCode::F1 + 2,
    // so KeyCode must keep this run unbroken and in order.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    // SDL numbers keypad 0 after keypad 9, so the range above cannot cover it.
    if (key == SDLK_KP_0)
        return KeyCode::Keypad0;
    return KeyCode::None;
}

}  // namespace

void FeedWindowEvents(int width, int height) {
    auto& input = Input::state();
    // The window size must not be zero. For a 1280x720 window and a 1920x1080 screen both factors
    // are 1.5, and a mouse at (100, 200) lands on (150, 1080 - 300) = (150, 780).
    const float toScreenX = static_cast<float>(Screen::width()) / static_cast<float>(width);
    const float toScreenY = static_cast<float>(Screen::height()) / static_cast<float>(height);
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
                // SDL repeats SDL_KEYDOWN while a key is held, so SetKey can get true several
                // times before the release.
                if (KeyCode k = KeyOf(e.key.keysym.sym); k != KeyCode::None)
                    input.SetKey(k, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                input.AddText(e.text.text);
                break;
            case SDL_MOUSEMOTION: {
                // Motion that SDL derives from a finger still moves the mouse position, but sets
                // no touch 0, since the finger reports its own touch below.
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
                // Button events derived from a finger are dropped whole; otherwise one tap would
                // count as two touches.
                if (e.button.which == SDL_TOUCH_MOUSEID)
                    break;
                int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                             : e.button.button == SDL_BUTTON_RIGHT  ? 1
                             : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
                // Other buttons, such as the side ones, have no index here and are ignored.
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
                // Finger positions come as fractions of the window, so the window's pixel size
                // plays no part: y 0.25 on a 1080 high screen gives 0.75 * 1080 = 810.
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
}

}  // namespace engine
