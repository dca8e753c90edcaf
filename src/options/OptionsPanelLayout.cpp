// The options panel: a card over the main menu with two volume sliders, the swipe toggle and the
// language.
#include "options/OptionsPanelLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/i18n/Translator.h"
#include "kit/Buttons.h"
#include "kit/GameLanguage.h"
#include "kit/Icons.h"
#include "kit/Palette.h"
#include "kit/Panels.h"
#include "options/OptionsController.h"

using namespace eng;

namespace {
/// A symbol and a caption on one line, left-aligned at height `y` of the card.
void rowTitle(GameObject& card, const std::string& name, const char* icon, Color color, const std::string& text,
              float y) {
    Buttons::symbol(card, name + "Icon", icon, {.anchor = {0, 0}, .size = {110, 110}, .offset = {130, y}}, 84, color);
    UiFactory::label(card, name + "Label", text, {.anchor = {0, 0}, .size = {600, 110}, .offset = {510, y}},
                     {.size = 64, .color = Palette::Ink, .align = Label::Align::Left});
}

// Makes a slider that works directly in decibels, because the controller hands its value to the
// mixer and the preference store unconverted. The controller's first-start values of -45 and -30
// must stay inside this range.
Slider& volumeSlider(GameObject& card, const std::string& name, float y, Color fill) {
    Slider& s =
        UiFactory::rect(card, name, {.anchor = {0.5f, 0}, .size = {780, 150}, .offset = {0, y}}).addComponent<Slider>();
    // A handle a small finger finds.
    s.handleSize = 140;
    s.minValue = AudioMixer::kMinDb;
    s.maxValue = 0;
    s.fillColor = fill;
    return s;
}
} // namespace

OptionsController& OptionsPanelLayout::build(GameObject& canvas) {
    GameObject& card = Panels::modal(canvas, "OptionMenuPanel", {.size = {940, 1700}});
    GameObject& panel = *card.parent();
    UiFactory::label(card, "OptionsTitle", eng::tr("Ayarlar"), {.anchor = {0.5f, 0}, .size = {800, 140}, .offset = {0, 110}},
                     {.size = 100, .color = Palette::Orange, .shadow = 5});

    rowTitle(card, "Music", Icons::Music, Palette::Purple, eng::tr("Müzik"), 270);
    Slider& music = volumeSlider(card, "SliderChangeMusicLevel", 400, Palette::Purple);
    rowTitle(card, "Effect", Icons::Speaker, Palette::Blue, eng::tr("Ses efektleri"), 550);
    Slider& effect = volumeSlider(card, "SliderChangeSoundLevel", 680, Palette::Blue);

    UiFactory::label(card, "SwipeLabel", eng::tr("Kaydırarak oynama"),
                     {.anchor = {0, 0}, .size = {560, 120}, .offset = {355, 850}},
                     {.size = 60, .color = Palette::Ink, .align = Label::Align::Left, .bestFit = true});
    Toggle& toggle =
        UiFactory::rect(card, "IsSwipeControl", {.anchor = {1, 0}, .size = {220, 140}, .offset = {-160, 850}})
            .addComponent<Toggle>();
    // What the switch is for, in the words a parent reads to the child.
    Label& hint = UiFactory::label(card, "SwipeHint", eng::tr("Açıkken oyunlarda parmağını kaydırarak oynarsın."),
                                   {.anchor = {0.5f, 0}, .size = {780, 120}, .offset = {0, 985}},
                                   {.size = 44, .color = Palette::Ink, .align = Label::Align::Left});
    hint.wrap = true;

    // The language named in itself, so a parent finds theirs whichever the game speaks now.
    Button& language = Buttons::symbolTextButton(card, "LanguageButton", Icons::Language,
                                                  GameLanguage::nameOf(eng::Translator::language()),
                                                  {.anchor = {0.5f, 0}, .size = {520, 150}, .offset = {0, 1170}},
                                                  {.color = Palette::Blue, .fontSize = 64});

    // For grown-ups only: the parents' view, behind the parent gate.
    Button& parents = Buttons::symbolTextButton(card, "ParentsButton", Icons::Lock, eng::tr("Ebeveyn"),
                                                 {.anchor = {0.5f, 1}, .size = {520, 150}, .offset = {0, -320}},
                                                 {.color = Palette::Purple, .fontSize = 64});
    Button& close = Buttons::button(card, "CloseOptionsButton", eng::tr("Tamam"),
                                     {.anchor = {0.5f, 1}, .size = {520, 160}, .offset = {0, -120}},
                                     {.color = Palette::Green, .fontSize = 72});

    GameObject& holder = UiFactory::rect(canvas, "OptionsController", {.anchor = {0, 0}, .size = {0, 0}});
    OptionsController& ctrl = holder.addComponent<OptionsController>();
    ctrl.SliderChangeMusicLevel = &music;
    ctrl.SliderChangeSoundLevel = &effect;
    ctrl.IsSwipeControl = &toggle;
    ctrl.OptionMenuPanel = &panel;
    music.onValueChanged.addListener([&ctrl](float) { ctrl.ChangeMusicLevel(); });
    effect.onValueChanged.addListener([&ctrl](float) { ctrl.ChangeSoundLevel(); });
    toggle.onValueChanged.addListener([&ctrl](bool) { ctrl.ChangeSwipeControl(); });
    close.addListener([&ctrl] { ctrl.CloseOptionMenu(); });
    language.addListener([&ctrl] { ctrl.NextLanguage(); });
    ctrl.ParentsButton = &parents;
    // Hidden until the controller's set-up, which may find no settings and leave it so.
    panel.setActive(false);
    return ctrl;
}
