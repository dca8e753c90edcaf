// One friendly line on the main menu when this run cannot keep the child's progress: shown on
// the first visit of the run, gone on the later ones.
#pragma once
#include "engine/Component.h"
#include "engine/i18n/Translator.h"

namespace eng {
class GameObject;
}

class ProgressNotice : public eng::Component {
public:
    /// The notice itself (hidden in the scene); set by the layout.
    eng::GameObject* Notice = nullptr;

    /// The line the child reads.
    static constexpr const char* kText = eng::trLater("Şimdilik ilerlemen kaydedilmiyor, ama oynamaya devam!");

    void start() override;

    /// Forgets that the notice was shown (a new run, in tests).
    static void Reset() { shown_ = false; }

private:
    inline static bool shown_ = false;
};
