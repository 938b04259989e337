#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class IOException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whole-file access. Writes replace the file atomically (temporary file, then rename).
class File {
public:
    static bool Exists(std::string_view path);
    static std::string ReadAllText(std::string_view path);
    static std::vector<std::uint8_t> ReadAllBytes(std::string_view path);
    static void WriteAllText(std::string_view path, std::string_view text);
    static void WriteAllBytes(std::string_view path, const std::vector<std::uint8_t>& bytes);
    static void Delete(std::string_view path);  // nothing when missing
};

class Directory {
public:
    static bool Exists(std::string_view path);
    static void CreateDirectory(std::string_view path);                // with missing parents
    static void Delete(std::string_view path, bool recursive = true);  // nothing when missing
    static std::vector<std::string> GetFiles(std::string_view path);   // sorted
};

class Path {
public:
    static std::string Combine(std::string_view a, std::string_view b);
    template <typename... More>
    static std::string Combine(std::string_view a, std::string_view b, std::string_view c,
                               More... more) {
        return Combine(Combine(a, b), c, more...);
    }
    static std::string GetFileName(std::string_view path);
    static std::string GetDirectoryName(std::string_view path);
    static std::string GetExtension(std::string_view path);
};

}  // namespace engine
