#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioDevice;

// A desktop window for the current runtime: an SDL2 window with an OpenGL 3.3 core context,
// and the sound device when there is one. Each frame it feeds the window's mouse, keyboard and
// touch into the input state, draws the world through the main camera and the widget tree over
// it, and hands the audio sources to the device.
class WindowHost {
public:
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Opens the window; nullptr, with a log line, when there is no display or no GL context.
    // No sound device leaves the window silent.
    static std::unique_ptr<WindowHost> Open(const std::string& title, int width, int height);

    // Joins the current runtime's frame: events before Update, drawing after LateUpdate.
    void Attach();
    void Detach();

    // Reads the window's events into the input state; a close request quits the application.
    void PumpEvents();
    // Draws the world and the widget tree and shows them; syncs the sound.
    void Draw();

    // While on, each frame drawn is read back before it is shown: RGBA rows from the bottom.
    void KeepFrames(bool on) { keepFrames_ = on; }
    const std::vector<std::uint8_t>& lastFrame() const { return lastFrame_; }
    int width() const { return width_; }
    int height() const { return height_; }
    AudioDevice* audio() const;

private:
    WindowHost() = default;
    struct Parts;
    std::unique_ptr<Parts> parts_;
    int width_ = 0;
    int height_ = 0;
    bool keepFrames_ = false;
    std::vector<std::uint8_t> lastFrame_;
};

}  // namespace engine
