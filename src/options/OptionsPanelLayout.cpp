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
#include "kit/SceneKit.h"
#include "options/OptionsController.h"

using namespace eng;

namespace {
/// An icon and a caption on one line, left-aligned at height `y` of the card.
void rowTitle(GameObject& card, const std::string& name, const std::string& icon, const std::string& text, float y) {
    UiFactory::picture(card, name + "Icon", icon, 0, 0, 110, 110, 130, y).raycastTarget = false;
    Label& l = UiFactory::label(card, name + "Label", text, 64, SceneKit::Ink, 0, 0, 600, 110, 510, y);
    l.align = Label::Align::Left;
}

Slider& volumeSlider(GameObject& card, const std::string& name, float y, Color fill) {
    Slider& s = UiFactory::rect(card, name, 0.5f, 0, 780, 130, 0, y).addComponent<Slider>();
    s.minValue = AudioMixer::kMinDb;
    s.maxValue = 0;
    s.fillColor = fill;
    return s;
}
} // namespace

OptionsController& OptionsPanelLayout::build(GameObject& canvas) {
    GameObject& card = SceneKit::modal(canvas, "OptionMenuPanel", 940, 1180);
    GameObject& panel = *card.parent();
    Label& title = UiFactory::label(card, "OptionsTitle", "Ayarlar", 100, SceneKit::Orange, 0.5f, 0, 800, 140, 0, 110);
    title.shadowOffset = 5;

    rowTitle(card, "Music", "Sprites/music", "Müzik", 270);
    Slider& music = volumeSlider(card, "SliderChangeMusicLevel", 400, SceneKit::Purple);
    rowTitle(card, "Effect", "Sprites/speaker", "Ses efektleri", 540);
    Slider& effect = volumeSlider(card, "SliderChangeSoundLevel", 670, SceneKit::Blue);

    Label& swipe = UiFactory::label(card, "SwipeLabel", "Kaydırarak oynama", 60, SceneKit::Ink, 0, 0, 560, 120, 355, 830);
    swipe.align = Label::Align::Left;
    swipe.bestFit = true;
    Toggle& toggle = UiFactory::rect(card, "IsSwipeControl", 1, 0, 190, 110, -160, 830).addComponent<Toggle>();

    Button& close = SceneKit::button(card, "CloseOptionsButton", "Tamam", 0.5f, 1, 520, 160, SceneKit::Green, 0, -120, 72);

    GameObject& holder = UiFactory::rect(canvas, "OptionsController", 0, 0, 0, 0);
    OptionsController& ctrl = holder.addComponent<OptionsController>();
    ctrl.SliderChangeMusicLevel = &music;
    ctrl.SliderChangeSoundLevel = &effect;
    ctrl.IsSwipeControl = &toggle;
    ctrl.OptionMenuPanel = &panel;
    music.onValueChanged.addListener([&ctrl](float) { ctrl.ChangeMusicLevel(); });
    effect.onValueChanged.addListener([&ctrl](float) { ctrl.ChangeSoundLevel(); });
    toggle.onValueChanged.addListener([&ctrl](bool) { ctrl.ChangeSwipeControl(); });
    close.addListener([&ctrl] { ctrl.CloseOptionMenu(); });
    // Hidden until the controller's set-up, which may find no settings and leave it so.
    panel.setActive(false);
    return ctrl;
}
