#include "games/tiny/TinyGameController.h"

#include "engine/LinkCheck.h"
#include "engine/ui/Button.h"

void TinyGameController::start() {
    findGameOver();
    if (!eng::LinkCheck(*this).need("WinButton", WinButton).need("GameOverobj", GameOverobj).ok()) {
        enabled = false;
        return;
    }
    beginRun();
}

void TinyGameController::Win() {
    AddCoin();
    endRun(true, 3);
}
