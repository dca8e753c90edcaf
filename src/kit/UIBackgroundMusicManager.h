// The one menu-music player that survives scene changes; later copies remove themselves.
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

class UIBackgroundMusicManager : public eng::Component {
public:
    /// The surviving player's object; empty at start and after the loading screen ends the music.
    inline static eng::Ref<eng::GameObject> UIBackgroundMusicManagerObject;

    void start() override;
};
