// Calls its action when the back key (escape) is pressed: the way back a screen offers.
#pragma once
#include <functional>

#include "engine/Component.h"

class BackKey : public eng::Component {
  public:
    std::function<void()> OnBack;

    void update() override;
};
