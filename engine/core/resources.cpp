/*
 * Stores and finds content by path in maps held by the current Runtime, so what is registered
 * belongs to that runtime. Registering a path again replaces its entry. Only texts fall back to
 * disk.
 */
#include "engine/core/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/runtime.h"

namespace engine {

void Resources::RegisterTemplate(std::string path, ObjectTemplate t) {
    Runtime::Current().templates[std::move(path)] = std::move(t);
}

void Resources::RegisterAsset(std::string path, std::shared_ptr<DataAsset> asset) {
    Runtime::Current().assets[std::move(path)] = std::move(asset);
}

void Resources::RegisterText(std::string path, std::string text) {
    Runtime::Current().texts[std::move(path)] = std::move(text);
}

const ObjectTemplate* Resources::LoadTemplate(std::string_view path) {
    auto& t = Runtime::Current().templates;
    auto it = t.find(path);
    // Points at the stored entry, not a copy, so the caller must not keep it beyond that entry's
    // life.
    return it == t.end() ? nullptr : &it->second;
}

std::shared_ptr<DataAsset> Resources::LoadAsset(std::string_view path) {
    auto& a = Runtime::Current().assets;
    auto it = a.find(path);
    return it == a.end() ? nullptr : it->second;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto& rt = Runtime::Current();
    // A registered text wins over a file of the same path.
    if (auto it = rt.texts.find(path); it != rt.texts.end())
        return it->second;
    std::filesystem::path base = std::filesystem::path(rt.app.dataPath) / "Resources";
    // The first readable file wins: "intro" tries intro.txt, then intro.json, then intro. Nothing
    // is cached, so each call reads the disk again.
    for (const char* ext : {".txt", ".json", ""}) {
        std::filesystem::path p = base / (std::string(path) + ext);
        std::error_code ec;
        // With the error_code overload, a missing or inaccessible path reads as false instead of
        // throwing.
        if (!std::filesystem::is_regular_file(p, ec))
            continue;
        // Binary mode keeps line endings as they are in the file.
        std::ifstream in(p, std::ios::binary);
        if (!in)
            continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    return std::nullopt;
}

}  // namespace engine
