#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <set>

#include "engine/Log.h"
#include "engine/platform/Paths.h"

namespace eng {
namespace {
std::map<std::tuple<std::string, int, bool>, TTF_Font*>& cache() {
    static std::map<std::tuple<std::string, int, bool>, TTF_Font*> c;
    return c;
}
bool ensureInit() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::error(std::string("Text rendering unavailable: ") + TTF_GetError());
        return false;
    }
    return true;
}
} // namespace

const std::string& Fonts::defaultFont() {
    static const std::string name = "Quicksand-Bold";
    return name;
}

std::string Fonts::resolve(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string packaged = Paths::asset("fonts/" + name + ".ttf");
    if (fs::exists(packaged, ec)) return packaged;
    // Installed copies of the same fonts, then a font that covers every Turkish letter.
    for (const char* p : {"/usr/share/fonts/truetype/quicksand/", "/usr/share/fonts/truetype/dejavu/"}) {
        std::string candidate = std::string(p) + name + ".ttf";
        if (fs::exists(candidate, ec)) return candidate;
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

TTF_Font* Fonts::get(const std::string& name, int pixelSize, bool bold) {
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_tuple(name, pixelSize, bold);
    auto it = cache().find(key);
    if (it != cache().end()) return it->second;
    TTF_Font* font = nullptr;
    if (ensureInit()) {
        std::string file = resolve(name);
        font = TTF_OpenFont(file.c_str(), pixelSize);
        if (!font) {
            static std::set<std::string> reported;
            if (reported.insert(file).second) Log::error("Cannot open font " + file + ": " + TTF_GetError());
        } else if (bold) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
    }
    cache()[key] = font;
    return font;
}

void Fonts::closeAll() {
    for (auto& [key, font] : cache())
        if (font) TTF_CloseFont(font);
    cache().clear();
}

} // namespace eng
