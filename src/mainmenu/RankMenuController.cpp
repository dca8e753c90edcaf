#include "mainmenu/RankMenuController.h"

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/platform/Preferences.h"
#include "kit/DefaultSettings.h"
#include "kit/ParentGate.h"

namespace {
// " 4 " becomes "4"; text of blanks alone becomes empty.
std::string trimmed(const std::string& s) {
    const char* space = " \t\r\n";
    const auto first = s.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}
} // namespace

void RankMenuController::awake() {
    eng::LinkCheck(*this).need("RankPanel", RankPanel).need("parentGate", parentGate);
    RankPanelInstance.reset(RankPanel);
    if (RankPanel) RankPanel->setActive(false);
    eng::Ref<RankMenuController> self(this);
    handlerId_ = ViewRank.add([self](int currentValue) {
        if (self) self->viewRank(currentValue);
    });
}

// ViewRank is shared and outlives this component, so its handler is taken out here.
void RankMenuController::onDestroy() { ViewRank.remove(handlerId_); }

void RankMenuController::viewRank(int currentValue) {
    if (getRank() != 0) return;
    if (currentValue > DefaultSettings::RankViewMinumumValue && RankPanelInstance) RankPanelInstance->setActive(true);
}

// The star count is the button's object name. Every choice saves 1, which marks the question as
// answered; 4 and 5 also open the store page.
void RankMenuController::SetStarcount(eng::GameObject& button) {
    const std::string name = trimmed(button.name);
    setRank(1);
    if (name == "4" || name == "5") GotoGooglePlay();
    if (RankPanel) RankPanel->setActive(false);
}

void RankMenuController::setRank(int rankcount) {
    engine().prefs().setInt(kRankKey, rankcount);
    engine().prefs().save();
}

// 0 means not answered yet.
int RankMenuController::getRank() { return engine().prefs().getInt(kRankKey, 0); }

void RankMenuController::GotoGooglePlay() {
    // A child's tap on a star must not take it out of the game on its own.
    if (parentGate) parentGate->OpenLink(DefaultSettings::GooglePlayGameUrl);
}
