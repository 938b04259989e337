#pragma once

#include <string>
#include <string_view>

namespace engine {

// Stored preferences: a key-value store in the persistent data folder. Read on first use;
// written by Save (and when the application quits), replacing the file atomically.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    static constexpr const char* kFileName = "preferences.txt";
};

}  // namespace engine
