#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/Paths.h"

namespace eng {
namespace {
std::map<std::tuple<std::string, int, bool>, TTF_Font*>& cache() {
    static std::map<std::tuple<std::string, int, bool>, TTF_Font*> c;
    return c;
}
/// The bytes of each font file read so far (empty when it could not be read); they must
/// outlive every font opened from them.
std::map<std::string, std::vector<char>>& files() {
    static std::map<std::string, std::vector<char>> f;
    return f;
}

const std::vector<char>& fileBytes(const std::string& path) {
    auto it = files().find(path);
    if (it != files().end()) return it->second;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return files()[path] = std::move(bytes);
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
        const std::vector<char>& bytes = fileBytes(file);
        if (!bytes.empty())
            font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize);
        if (!font) {
            static std::set<std::string> reported;
            if (reported.insert(file).second)
                Log::error("Cannot open font " + file + ": " + (bytes.empty() ? "cannot read it" : TTF_GetError()));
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
    files().clear();
}

} // namespace eng
