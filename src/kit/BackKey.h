// The back key of one screen, as phones have it: it closes the topmost open panel (a full-screen
// ad first), and with none open it does the screen's own step back.
#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class BackKey : public eng::Component {
public:
    /// What the key does with no panel open (quit, go to the previous screen, pause, ...).
    std::function<void()> OnBack;

    /// A panel the key closes with `close` while it is shown. Panels added later lie over the
    /// earlier ones, so they close first.
    BackKey& addPanel(eng::GameObject& panel, std::function<void()> close);
    /// One press of the back key: what update does when the key goes down while its scene is
    /// the one on the screen.
    void Press();

    void update() override;

private:
    struct Panel {
        eng::Ref<eng::GameObject> object;
        std::function<void()> close;
    };
    std::vector<Panel> panels_;
};
