#pragma once

namespace engine {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int sleepTimeout();
    static void SetSleepTimeout(int value);  // seconds, or a SleepTimeout constant
};

}  // namespace engine
