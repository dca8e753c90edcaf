/*
 * Assembles menu widgets from UiFactory and SceneKit pieces and hands back the part a caller goes
 * on to use: the number label of a badge, the card of a modal, the music object. The page arrows
 * return nothing, because listeners on the buttons and on the ScrollSnap keep them working after
 * the call. Nothing is stored in the class itself; what those listeners need is captured as Ref
 * handles and tested before use.
 */
#include "menus/MenuWidgets.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiFactory.h"
#include "menus/SceneKit.h"
#include "menus/UIBackgroundMusicManager.h"

using namespace eng;

Label& MenuWidgets::badge(GameObject& parent, const std::string& labelName, const std::string& icon, float x, float y,
                          Color ring) {
    // Anchored at the parent's top left corner, so x and y are plain pixel offsets. The radius 62
    // is half the height 124, which makes the ends round.
    Image& box = UiFactory::box(parent, labelName + "Badge", 0, 0, 270, 124, Color{255, 255, 255, 240}, 62, x, y);
    box.outlineWidth = 6;
    box.outlineColor = ring;
    box.shadowOffset = 6;
    box.raycastTarget = false;
    UiFactory::picture(box.gameObject(), labelName + "Icon", icon, 0, 0.5f, 96, 96, 62, 0).raycastTarget = false;
    // Centred 48 pixels right of the middle, the text area spans 108 to 258 of the 270 wide pill
    // and so clears the icon, which ends at 110 with its margin. Longer numbers are fitted by
    // bestFit.
    Label& text = UiFactory::label(box.gameObject(), labelName, "0", 64, SceneKit::Ink, 0.5f, 0.5f, 150, 100, 48, 0);
    text.bestFit = true;
    return text;
}

void MenuWidgets::pageArrows(GameObject& parent, ScrollSnap& snap, float y) {
    // The listeners below outlive this call, so they hold a handle they can test instead of a bare
    // reference to the view.
    Ref<ScrollSnap> view(&snap);
    // The centres 110 and 970 mirror each other on a parent 1080 pixels wide.
    Button& prev = SceneKit::button(parent, "PrevPage", "<", 0, 0, 150, 150, SceneKit::Orange, 110, y, 96);
    Button& next = SceneKit::button(parent, "NextPage", ">", 0, 0, 150, 150, SceneKit::Orange, 970, y, 96);
    prev.addListener([view] {
        if (view) view->changePage(view->currentPage() - 1);
    });
    next.addListener([view] {
        if (view) view->changePage(view->currentPage() + 1);
    });
    Ref<GameObject> prevObj(&prev.gameObject()), nextObj(&next.gameObject());
    // With 3 pages, page 0 hides the left arrow, page 2 hides the right one and page 1 shows both.
    auto show = [view, prevObj, nextObj](int page) {
        if (!view) return;
        if (prevObj) prevObj->setActive(page > 0);
        if (nextObj) nextObj->setActive(page < view->pageCount() - 1);
    };
    snap.onPageChanged.addListener(show);
    // `show` runs only when the page changes, so the state for the first page has to be set by
    // hand.
    prev.gameObject().setActive(false);
}

GameObject& MenuWidgets::modal(GameObject& canvas, const std::string& name, float w, float h) {
    GameObject& layer = UiFactory::fill(canvas, name);
    // The dim layer takes the taps meant for what lies under it.
    layer.addComponent<Image>().color = Color{20, 30, 60, 150};
    Image& card = UiFactory::box(layer, name + "Card", 0.5f, 0.5f, w, h, SceneKit::Cream, 60);
    card.outlineWidth = 10;
    card.outlineColor = SceneKit::Orange;
    card.shadowOffset = 16;
    return card.gameObject();
}

GameObject& MenuWidgets::menuMusic(Scene& scene) {
    GameObject& o = scene.createObject("MenuMusic");
    AudioSource& source = o.addComponent<AudioSource>();
    source.clip = scene.engine().audio().load("Sounds/menu_music");
    source.loop = true;
    // Routed through the music group, so the music volume governs this player and the effects
    // volume does not.
    source.outputGroup = &scene.engine().audio().mixer().music();
    o.addComponent<UIBackgroundMusicManager>();
    return o;
}
