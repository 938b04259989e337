#pragma once

namespace engine {

// Reads the window's pending events into the input state, in virtual screen pixels for a
// window of `width` x `height` pixels; the mouse's left button also stands for a touch, and a
// close request quits the application.
void FeedWindowEvents(int width, int height);

}  // namespace engine
