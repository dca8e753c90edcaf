#include "engine/debug/Gui.h"

#include "engine/Component.h"
#include "engine/HookGuard.h"
#include "engine/input/Input.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"

namespace eng {

int Gui::screenWidth() const { return host_.canvasWidth(); }
int Gui::screenHeight() const { return host_.canvasHeight(); }

bool Gui::button(const Rect& r, const std::string& text) {
    commands_.push_back({Command::Kind::Button, r, text, background_, Color{255, 255, 255}, 36, enabled_});
    const Input& in = input_;
    return enabled_ && in.pointerUp() && r.contains(in.pointerPosition());
}

void Gui::box(const Rect& r, const std::string& text) {
    commands_.push_back({Command::Kind::Box, r, text, background_, Color{255, 255, 255}, 32, enabled_});
}

void Gui::label(const Rect& r, const std::string& text, float fontSize, Color color) {
    commands_.push_back({Command::Kind::Label, r, text, Color{0, 0, 0, 0}, color, fontSize, enabled_});
}

void Gui::runFrame() {
    commands_.clear();
    enabled_ = true;
    background_ = {60, 60, 70, 220};
    host_.forEachObject([this](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components())
            if (c->enabled && c->isStarted())
                HookGuard::run(c.get(), "onGUI", [&] { c->onGUI(*this); });
    });
}

void Gui::draw(Renderer& r) {
    for (const Command& c : commands_) {
        Color bg = c.enabled ? c.background : c.background.withAlpha(static_cast<std::uint8_t>(c.background.a / 2));
        if (c.kind != Command::Kind::Label) r.fillRoundedRect(c.rect, 8, bg);
        if (c.text.empty()) continue;
        // Text is made at target resolution and measured back in canvas units: size 36 at scale
        // 0.5 is made at 18 px, and a picture 40 px wide covers 80 units.
        int px = static_cast<int>(c.fontSize * r.scale());
        const Renderer::Picture& p = r.text(Fonts::defaultFont(), px > 0 ? px : 1, false, c.text);
        float w = p.width / r.scale(), h = p.height / r.scale();
        Rect dst = c.kind == Command::Kind::Label
                       ? Rect{c.rect.x, c.rect.y, w, h}
                       : Rect{c.rect.x + (c.rect.w - w) * 0.5f, c.rect.y + (c.rect.h - h) * 0.5f, w, h};
        r.drawPicture(p, dst, c.textColor);
    }
}

} // namespace eng
