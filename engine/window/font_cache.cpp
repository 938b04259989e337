/*
 * Loads a regular and a bold face into ImGui's atlas and picks between them by style. Load fills
 * both pointers, with fallbacks, and has to run before Of is used.
 */
#include "engine/window/font_cache.h"

#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

ImFont* FromFile(const char* file, const ImWchar* ranges) {
    const std::string path = std::string(kFontFolder) + file;
    std::error_code error;
    // The overload with an error code reports a missing folder as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error))
        return nullptr;
    ImFontConfig config;
    config.OversampleH = 2;
    return ImGui::GetIO().Fonts->AddFontFromFileTTF(path.c_str(), FontCache::kBakedSize, &config,
                                                    ranges);
}

}  // namespace

void FontCache::Load() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Latin with its extensions, Greek and Cyrillic: what names and chat are typed in here.
    static const ImWchar ranges[] = {0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x04FF, 0x2000,
                                     0x206F, 0x20A0, 0x20CF, 0x2190, 0x21FF, 0};
    // The atlas keeps the pointer to the ranges and reads it when it is built, so the array has to
    // be static.
    regular_ = FromFile("DejaVuSans.ttf", ranges);
    bold_ = FromFile("DejaVuSans-Bold.ttf", ranges);
    fromFile_ = regular_ != nullptr;
    if (!regular_) {
        Log::Warning("No font file in {}: labels use the built-in font", kFontFolder);
        regular_ = atlas.AddFontDefault();
    }
    // Bold text then shows in the regular face, or in the built-in font.
    if (!bold_)
        bold_ = regular_;
}

ImFont* FontCache::Of(FontStyle style) const {
    // Italic alone gets the regular face, and bold italic the bold one.
    return style == FontStyle::Bold || style == FontStyle::BoldItalic ? bold_ : regular_;
}

}  // namespace engine
