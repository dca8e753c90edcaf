#include "kit/ParentGateLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/i18n/Translator.h"
#include "kit/BackKey.h"
#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/Palette.h"
#include "kit/Panels.h"
#include "kit/ParentGate.h"

using namespace eng;

namespace {
constexpr Vec2 kKeySize{230, 140};
constexpr float kKeyGap = 24, kKeypadTop = 740;
/// The card ends above the banner the main menu shows at the bottom of the screen.
constexpr Placement kCard{.size = {960, 1500}, .offset = {0, -60}};

/// Grown-ups' words: a calm line of Ink on the card.
void line(GameObject& parent, const std::string& name, const std::string& text, float y, float size) {
    UiFactory::label(parent, name, text, {.anchor = {0.5f, 0}, .size = {860, size * 1.6f}, .offset = {0, y}},
                     {.size = size, .color = Palette::Ink, .bestFit = true});
}

void holdStep(GameObject& card, ParentGate& gate) {
    GameObject& step = UiFactory::fill(card, "HoldStep");
    gate.HoldStep = &step;
    line(step, "HoldHint", eng::tr("Devam etmek için bir büyüğün"), 330, 58);
    line(step, "HoldHint2", eng::tr("düğmeyi 3 saniye basılı tutsun."), 410, 58);

    Image& hold = UiFactory::box(step, "HoldButton", {.anchor = {0.5f, 0}, .size = {640, 220}, .offset = {0, 700}},
                                 {.color = Palette::Blue, .radius = 110, .outline = 8,
                                  .outlineColor = Palette::White, .shadow = 10});
    // Inside the button's white ring.
    Image& fill = UiFactory::box(hold.gameObject(), "HoldFill", {.size = {624, 204}},
                                 {.color = Palette::Green, .radius = 102, .raycastTarget = false});
    fill.fillMethod = Image::Fill::Horizontal;
    fill.setFillAmount(0);
    gate.HoldFill = &fill;
    Buttons::symbol(hold.gameObject(), "HoldIcon", Icons::Lock, {.anchor = {0, 0.5f}, .size = {120, 120}, .offset = {110, 0}},
                     90, Palette::White);
    UiFactory::label(hold.gameObject(), "HoldText", eng::tr("Basılı tut"), {.size = {400, 150}, .offset = {60, 0}},
                     {.size = 74, .color = Palette::White, .bestFit = true, .shadow = 4});
    auto& trigger = hold.gameObject().addComponent<EventTrigger>();
    trigger.add(EventTrigger::Type::PointerDown, [&gate] { gate.HoldDown(); });
    trigger.add(EventTrigger::Type::PointerUp, [&gate] { gate.HoldUp(); });
    trigger.add(EventTrigger::Type::PointerExit, [&gate] { gate.HoldUp(); });
}

void keypad(GameObject& step, ParentGate& gate) {
    // 1 2 3 / 4 5 6 / 7 8 9 / erase 0 check, as on a phone.
    const int digits[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 0, -2};
    for (int i = 0; i < 12; ++i) {
        const int column = i % 3, row = i / 3;
        const Placement at{.anchor = {0.5f, 0},
                           .size = kKeySize,
                           .offset = {(column - 1) * (kKeySize.x + kKeyGap), kKeypadTop + row * (kKeySize.y + kKeyGap)}};
        const int d = digits[i];
        if (d >= 0) {
            Buttons::button(step, "Key" + std::to_string(d), std::to_string(d), at,
                             {.color = Palette::Blue, .fontSize = 80})
                .addListener([&gate, d] { gate.Key(d); });
        } else if (d == -1) {
            Buttons::button(step, "KeyErase", eng::tr("Sil"), at, {.color = Palette::Orange, .fontSize = 60})
                .addListener([&gate] { gate.Erase(); });
        } else {
            Buttons::button(step, "KeyCheck", eng::tr("Tamam"), at, {.color = Palette::Green, .fontSize = 56})
                .addListener([&gate] { gate.Check(); });
        }
    }
}

void questionStep(GameObject& card, ParentGate& gate) {
    GameObject& step = UiFactory::fill(card, "QuestionStep");
    gate.QuestionStep = &step;
    gate.QuestionText = &UiFactory::label(step, "QuestionText", "",
                                          {.anchor = {0.5f, 0}, .size = {880, 120}, .offset = {0, 290}},
                                          {.size = 70, .color = Palette::Ink, .bestFit = true});
    Image& box = UiFactory::box(step, "AnswerBox", {.anchor = {0.5f, 0}, .size = {360, 150}, .offset = {0, 450}},
                                {.color = Palette::White, .radius = 40, .outline = 6,
                                 .outlineColor = Color{178, 190, 204}, .raycastTarget = false});
    gate.AnswerBox = &box.gameObject();
    gate.AnswerText = &UiFactory::label(box.gameObject(), "AnswerText", "", {.size = {320, 130}},
                                        {.size = 100, .color = Palette::Ink});
    gate.WrongHint = &UiFactory::label(step, "WrongHint", eng::tr("Olmadı, yeni bir soru"),
                                       {.anchor = {0.5f, 0}, .size = {860, 80}, .offset = {0, 590}},
                                       {.size = 50, .color = Palette::Red, .bestFit = true})
                          .gameObject();
    gate.WrongHint->setActive(false);
    keypad(step, gate);
}
} // namespace

ParentGate& ParentGateLayout::build(GameObject& canvas, BackKey& back) {
    GameObject& holder = UiFactory::rect(canvas, "ParentGate", {.anchor = {0, 0}, .size = {0, 0}});
    ParentGate& gate = holder.addComponent<ParentGate>();
    GameObject& card = Panels::modal(canvas, "ParentGatePanel", kCard);
    GameObject& panel = *card.parent();
    gate.Panel = &panel;
    UiFactory::label(card, "ParentGateTitle", eng::tr("Büyükler için"),
                     {.anchor = {0.5f, 0}, .size = {860, 130}, .offset = {0, 130}},
                     {.size = 92, .color = Palette::Orange, .bestFit = true, .shadow = 5});
    holdStep(card, gate);
    questionStep(card, gate);
    gate.WrongSound = canvas.engine().audio().load("Sounds/wrong");
    Button& close = Buttons::button(card, "ParentGateClose", eng::tr("Kapat"),
                                     {.anchor = {0.5f, 1}, .size = {380, 140}, .offset = {0, -100}},
                                     {.color = Palette::Purple, .fontSize = 60});
    close.addListener([&gate] { gate.Close(); });
    back.addPanel(panel, [&gate] { gate.Close(); });
    // Built in a scene, the gate wakes once the tree is complete, so its link check sees these.
    return gate;
}
