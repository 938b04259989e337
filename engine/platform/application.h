#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// Application services of the current run.
class Application {
public:
    // Reads "--data-path <dir>" and "--persistent-data-path <dir>" from the command line.
    static void Init(int argc, const char* const* argv);

    static const std::string& dataPath();
    static void SetDataPath(std::string path);
    // The folder given on the command line, else the user's data directory.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& version();
    static void SetVersion(std::string version);

    // Quits at the end of the frame: OnApplicationQuit runs, preferences are saved.
    static void Quit();
    static bool isQuitRequested();

    static int targetFrameRate();  // -1: as fast as the platform allows
    static void SetTargetFrameRate(int fps);
    static bool runInBackground();
    static void SetRunInBackground(bool value);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability value);  // for tests and the host

    // Opens an http or https address with the system's handler; refuses anything else.
    static bool OpenURL(std::string_view url);
    // Replaces the system's handler (tests).
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
};

}  // namespace engine
