#include "kit/MenuWidgets.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiFactory.h"
#include "kit/Buttons.h"
#include "kit/Palette.h"
#include "kit/UIBackgroundMusicManager.h"

using namespace eng;

void MenuWidgets::pageArrows(GameObject& parent, ScrollSnap& snap, float y) {
    Ref<ScrollSnap> view(&snap);
    const ButtonStyle arrow{.color = Palette::Orange, .fontSize = 96};
    Button& prev =
        Buttons::button(parent, "PrevPage", "<", {.anchor = {0, 0}, .size = {150, 150}, .offset = {110, y}}, arrow);
    Button& next =
        Buttons::button(parent, "NextPage", ">", {.anchor = {0, 0}, .size = {150, 150}, .offset = {970, y}}, arrow);
    prev.addListener([view] {
        if (view) view->changePage(view->currentPage() - 1);
    });
    next.addListener([view] {
        if (view) view->changePage(view->currentPage() + 1);
    });
    Ref<GameObject> prevObj(&prev.gameObject()), nextObj(&next.gameObject());
    auto show = [view, prevObj, nextObj](int page) {
        if (!view) return;
        if (prevObj) prevObj->setActive(page > 0);
        if (nextObj) nextObj->setActive(page < view->pageCount() - 1);
    };
    snap.onPageChanged.addListener(show);
    prev.gameObject().setActive(false);
}

GameObject& MenuWidgets::menuMusic(Scene& scene) {
    GameObject& o = scene.createObject("MenuMusic");
    AudioSource& source = o.addComponent<AudioSource>();
    source.clip = scene.engine().audio().load("Sounds/menu_music");
    source.loop = true;
    // The same mixer group that SceneKit::settings stores as `_Music`.
    source.outputGroup = &scene.engine().audio().mixer().music();
    o.addComponent<UIBackgroundMusicManager>();
    return o;
}
