#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/Fonts.h"
#include "engine/render/PixelSnap.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {
/// Well inside the frames a text picture is kept unasked for.
constexpr unsigned kAskEveryDraws = 60;
} // namespace

// Leaves the text, `valign` and `wrap` as they were, since the style has no such fields.
void Label::setStyle(const TextStyle& style) {
    fontSize = style.size;
    color = style.color;
    align = style.align;
    bestFit = style.bestFit;
    minFontSize = style.minSize;
    shadowOffset = style.shadow;
    shadowColor = style.shadowColor;
    font = style.font;
    centerInk = style.centerInk;
    inkSize = style.inkSize;
}

// Scans once, collecting letters in `cur` and closing a run at each known tag: "a<b>c</b>" gives
// "a" plain and "c" bold. Colours form a stack, so ending an inner colour returns to the outer
// one. Run colours are made opaque because draw() applies the label's own alpha.
std::vector<Label::Run> Label::parse(const std::string& rich, Color base) {
    std::vector<Run> runs;
    std::vector<Color> colours{base};
    int bold = 0;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) runs.push_back({cur, colours.back().withAlpha(255), bold > 0});
        cur.clear();
    };
    for (size_t i = 0; i < rich.size();) {
        if (rich[i] == '<') {
            size_t close = rich.find('>', i);
            if (close != std::string::npos) {
                std::string tag = rich.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "b") {
                    flush();
                    ++bold;
                } else if (tag == "/b") {
                    flush();
                    // A stray closing tag must not push the count below zero, or the next <b>
                    // would have no effect.
                    bold = std::max(0, bold - 1);
                } else if (tag.rfind("color=#", 0) == 0 && tag.size() >= 13) {
                    flush();
                    colours.push_back(
                        Color::hex(static_cast<std::uint32_t>(std::strtoul(tag.substr(7, 6).c_str(), nullptr, 16))));
                } else if (tag == "/color") {
                    flush();
                    // The base colour stays at the bottom of the stack, so `colours.back()` is
                    // valid even after surplus closing tags.
                    if (colours.size() > 1) colours.pop_back();
                } else {
                    // An unknown tag falls through to the plain letter path, so its '<' and the
                    // rest appear as text.
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        cur += rich[i++];
    }
    flush();
    return runs;
}

void Label::layout(Renderer& r, const Rect& rect) {
    pieces_.clear();
    const std::string& fontName = font.empty() ? Fonts::defaultFont() : font;
    float rtScale = 1;
    if (auto* rt = getComponent<RectTransform>()) rtScale = rt->canvasScale();
    int px = std::max(1, static_cast<int>(std::lround(fontSize * rtScale * r.scale())));
    const int minPx = std::max(1, static_cast<int>(std::lround(minFontSize * rtScale * r.scale())));
    const float boxW = rect.w * r.scale(), boxH = rect.h * r.scale();

    // Lines of runs; wrapping splits runs at spaces.
    std::vector<Run> runs = parse(text, color);
    if (inkSize > 0 && runs.size() == 1) {
        const Rect ink = r.inkBox(fontName, px, runs[0].bold, runs[0].text);
        const float side = std::max(ink.w, ink.h);
        if (side > 0)
            px = std::max(1, static_cast<int>(std::lround(px * inkSize * rtScale * r.scale() / side)));
    }
    struct Line {
        std::vector<Run> runs;
        float width = 0;
    };
    std::vector<Line> lines;
    for (;;) {
        lines.assign(1, Line{});
        for (const Run& run : runs) {
            size_t start = 0;
            while (start <= run.text.size()) {
                size_t nl = run.text.find('\n', start);
                std::string part = run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
                std::vector<std::string> words;
                if (wrap) {
                    size_t s = 0;
                    while (s <= part.size()) {
                        size_t sp = part.find(' ', s);
                        words.push_back(part.substr(s, sp == std::string::npos ? std::string::npos : sp - s + 1));
                        if (sp == std::string::npos) break;
                        s = sp + 1;
                    }
                } else {
                    words.push_back(part);
                }
                for (const std::string& w : words) {
                    if (w.empty()) continue;
                    float ww = r.measure(fontName, px, run.bold, w).x;
                    if (wrap && lines.back().width > 0 && lines.back().width + ww > boxW) lines.push_back(Line{});
                    Line& l = lines.back();
                    if (!l.runs.empty() && l.runs.back().bold == run.bold && l.runs.back().color == run.color)
                        l.runs.back().text += w;
                    else
                        l.runs.push_back({w, run.color, run.bold});
                    l.width += ww;
                }
                if (nl == std::string::npos) break;
                lines.push_back(Line{});
                start = nl + 1;
            }
        }
        float widest = 0;
        for (auto& l : lines) widest = std::max(widest, l.width);
        float lineH = r.measure(fontName, px, false, "").y;
        bool fits = widest <= boxW + 0.5f && lineH * lines.size() <= boxH + 0.5f;
        if (!bestFit || fits || px <= minPx) break;
        px = std::max(minPx, static_cast<int>(px * 0.9f));
    }

    const float lineH = r.measure(fontName, px, false, "").y;
    const float totalH = lineH * static_cast<float>(lines.size());
    float y = valign == VAlign::Top ? 0 : valign == VAlign::Middle ? (boxH - totalH) * 0.5f : boxH - totalH;
    // One line placed by its ink: the ink box's middle on the rect's middle.
    Rect ink{};
    const bool byInk = centerInk && lines.size() == 1 && lines[0].runs.size() == 1;
    if (byInk) {
        ink = r.inkBox(fontName, px, lines[0].runs[0].bold, lines[0].runs[0].text);
        y = (boxH - ink.h) * 0.5f - ink.y;
    }
    for (const Line& l : lines) {
        float x = align == Align::Left ? 0 : align == Align::Center ? (boxW - l.width) * 0.5f : boxW - l.width;
        if (byInk && align == Align::Center) x = (boxW - ink.w) * 0.5f - ink.x;
        for (const Run& run : l.runs) {
            const Renderer::Picture* p = &r.text(fontName, px, run.bold, run.text);
            pieces_.push_back({run.text, run.bold, run.color, x, y, p, px});
            x += static_cast<float>(p->width);
        }
        y += lineH;
    }
}

bool Label::layoutIsFor(const Rect& rect, const Renderer& r) const {
    const LayoutKey& k = cachedKey_;
    return &r == cachedRenderer_ && k.fontSize == fontSize && k.w == rect.w &&
           k.h == rect.h && k.scale == r.scale() && k.inkSize == inkSize && k.align == align && k.valign == valign &&
           k.wrap == wrap && k.bestFit == bestFit && k.centerInk == centerInk && k.r == color.r && k.g == color.g &&
           k.b == color.b && k.font == font && k.text == text;
}

void Label::draw(Renderer& r, const Rect& rect, float alpha) {
    if (text.empty() || alpha <= 0) return;
    if (!layoutIsFor(rect, r)) {
        layout(r, rect);
        cachedKey_ = {text,  fontSize, rect.w,  rect.h,      r.scale(), inkSize, align,   valign,
                      wrap,  bestFit,  centerInk, color.r,   color.g,   color.b, font};
        cachedRenderer_ = &r;
        cachedGeneration_ = r.generation();
        drawsSinceAsked_ = 0;
    } else if (r.generation() != cachedGeneration_ || ++drawsSinceAsked_ >= kAskEveryDraws) {
        // The layout stands; its pictures are asked for again, which keeps them (or makes them
        // again once freed) without measuring a letter.
        const std::string& fontName = font.empty() ? Fonts::defaultFont() : font;
        for (Piece& p : pieces_) p.picture = &r.text(fontName, p.px, p.bold, p.text);
        cachedGeneration_ = r.generation();
        drawsSinceAsked_ = 0;
    }
    const float inv = 1.0f / r.scale();
    // Runs keep their own colour; the label's alpha (and its groups') fades letters and shadow alike.
    const float fade = color.a / 255.0f * alpha;
    for (const Piece& p : pieces_) {
        Rect dst{rect.x + p.x * inv, rect.y + p.y * inv, p.picture->width * inv, p.picture->height * inv};
        if (shadowOffset > 0) {
            Rect s = dst;
            s.x += shadowOffset * 0.5f;
            s.y += shadowOffset;
            r.drawPicture(*p.picture, PixelSnap::picture(r, s, true),
                          shadowColor.withAlpha(static_cast<std::uint8_t>(shadowColor.a * fade)));
        }
        r.drawPicture(*p.picture, PixelSnap::picture(r, dst, true), p.color.withAlpha(static_cast<std::uint8_t>(255 * fade)));
    }
}

} // namespace eng
