// Opening fonts by name with their fallbacks, once per name, size and style.
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlainFile.h"

namespace eng {
namespace {
// The packaged fonts are a few hundred kilobytes; a font file larger than this is not one.
constexpr std::size_t kMaxFontBytes = 64u << 20;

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
    // One read of the whole file, through the plain-file check: a pipe there would block the start.
    std::string read;
    std::vector<char> bytes;
    if (PlainFile::read(path, read, kMaxFontBytes) == PlainFile::Read::Ok) bytes.assign(read.begin(), read.end());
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

std::vector<std::string> Fonts::candidates(const std::string& name) {
    // The packaged font, installed copies of the same font, then one that has every Turkish letter.
    return {Paths::asset("fonts/" + name + ".ttf"), "/usr/share/fonts/truetype/quicksand/" + name + ".ttf",
            "/usr/share/fonts/truetype/dejavu/" + name + ".ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
}

TTF_Font* Fonts::open(const std::string& name, int pixelSize) {
    namespace fs = std::filesystem;
    // Each file that failed is told once and not tried again.
    static std::set<std::string> failed;
    const std::vector<std::string> paths = candidates(name);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string& file = paths[i];
        if (failed.count(file)) continue;
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) {
            if (i == 0) {
                failed.insert(file);
                Log::error("Font " + file + " not found; text uses an installed font");
            }
            continue;
        }
        // Every size is opened from one copy of the file in memory.
        const std::vector<char>& bytes = fileBytes(file);
        if (!bytes.empty()) {
            SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            if (TTF_Font* font = TTF_OpenFontRW(rw, 1, pixelSize)) return font;
        }
        failed.insert(file);
        Log::error("Font " + file + " cannot be read (" + (bytes.empty() ? std::string("cannot read it") : TTF_GetError()) +
                   "); text uses an installed font");
    }
    static std::set<std::string> reported;
    if (reported.insert(name).second) Log::error("No font could be opened for " + name + "; text is not drawn");
    return nullptr;
}

TTF_Font* Fonts::get(const std::string& name, int pixelSize, bool bold) {
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_tuple(name, pixelSize, bold);
    auto it = cache().find(key);
    if (it != cache().end()) return it->second;
    TTF_Font* font = ensureInit() ? open(name, pixelSize) : nullptr;
    if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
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
