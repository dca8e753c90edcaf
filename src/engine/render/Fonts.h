// Opens TrueType fonts once per (name, pixel size, bold) and keeps them; Turkish-capable by default.
// Each font file is read once; its sizes are opened from that copy in memory.
#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Fonts {
public:
    /// The game's text font ("Quicksand-Bold" in assets/fonts).
    static const std::string& defaultFont();
    /// A font at a pixel size: the packaged one, else an installed one (a missing or unreadable
    /// file is logged once); nullptr (logged once) when none can be opened.
    static TTF_Font* get(const std::string& name, int pixelSize, bool bold = false);
    /// Closes every font (before TTF_Quit).
    static void closeAll();

private:
    /// The files tried for `name`, in order.
    static std::vector<std::string> candidates(const std::string& name);
    static TTF_Font* open(const std::string& name, int pixelSize);
};

} // namespace eng
