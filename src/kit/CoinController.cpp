/*
 * Keeps coins in two places, the static count of the run and the gold in the user's database row,
 * and animates the label. CoinEffect() only files a request; the next update() turns it into a
 * count-up routine that changes the text and neither of the stored amounts.
 */
#include "kit/CoinController.h"

#include <cstdlib>
#include <string>

#include "engine/LinkCheck.h"
#include "engine/ui/Label.h"
#include "model/PlayState.h"
#include "storage/UserInfoService.h"

namespace {
std::shared_ptr<UserInfo> userRow() {
    auto row = UserInfoService().Get(0);
    // Callers use the row unchecked, so a missing one ends here with an exception.
    if (!row) throw std::runtime_error("no user row in the database");
    return row;
}
} // namespace

int CoinController::GetDB() { return userRow()->Gold; }

bool CoinController::SetDB(int earnCoin) {
    auto row = userRow();
    row->Gold += earnCoin;
    UserInfoService().Update(*row);
    // Keeps the user object held in memory, if there is one, in step with the row just saved.
    if (PlayState::UserInfo) PlayState::UserInfo->Gold = row->Gold;
    return true;
}

bool CoinController::SetMemory(int earnCoin) {
    Coin += earnCoin;
    return true;
}

void CoinController::WriteTexts(int coin) {
    if (CoinText) CoinText->text = std::to_string(coin);
}

// A second call before the next update() replaces the first count and does not add to it.
void CoinController::CoinEffect(int lastCoin) {
    HasActiveCoinAnimation = true;
    lastCoinSetAnimation = lastCoin;
}

void CoinController::start() {
    eng::LinkCheck(*this).need("CoinText", CoinText);
    // Coin is static, so any counter that starts clears the run's coins for all of them.
    Coin = 0;
    HasActiveCoinAnimation = false;
    lastCoinSetAnimation = 0;
}

void CoinController::update() {
    if (!HasActiveCoinAnimation || lastCoinSetAnimation <= 0) return;
    startRoutine(CountUp(lastCoinSetAnimation));
    // The request is cleared once started, or every frame would start another count-up.
    HasActiveCoinAnimation = false;
    lastCoinSetAnimation = 0;
}

eng::Routine CoinController::CountUp(int steps) {
    for (int i = 0; i < steps; ++i) {
        co_await eng::WaitForSeconds(0.01f);
        if (!CoinText) continue;
        // Read the label each time: another change in the meantime is counted from. A label
        // that holds no number counts from 0.
        long shown = std::strtol(CoinText->text.c_str(), nullptr, 10);
        CoinText->text = std::to_string(shown + 1);
    }
}
