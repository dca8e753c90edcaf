/*
 * Keeps two scores apart: the total in the stored user row and the run's score in a shared static.
 * The setters add to the old value instead of replacing it. Neither touches the label, so callers
 * pass the number to WriteTexts themselves.
 */
#include "kit/ScoreController.h"

#include <stdexcept>
#include <string>

#include "engine/LinkCheck.h"
#include "engine/ui/Label.h"
#include "model/PlayState.h"
#include "storage/UserInfoService.h"

int ScoreController::GetDB() {
    auto row = UserInfoService().Get(0);
    if (!row) throw std::runtime_error("no user row in the database");
    return row->TotalScore;
}

bool ScoreController::SetDB(int earnScore) {
    auto row = UserInfoService().Get(0);
    // A missing row throws, before anything is changed.
    if (!row) throw std::runtime_error("no user row in the database");
    row->TotalScore += earnScore;
    UserInfoService().Update(*row);
    // The play state holds its own copy of the user, which would otherwise keep the old total.
    if (PlayState::UserInfo) PlayState::UserInfo->TotalScore = row->TotalScore;
    return true;
}

bool ScoreController::SetMemory(int earnScore) {
    Score += earnScore;
    return true;
}

void ScoreController::start() {
    eng::LinkCheck(*this).need("ScoreText", ScoreText);
    // The score is static, so any counter that starts resets it for all of them.
    Score = 0;
}

void ScoreController::WriteTexts(int score) {
    if (ScoreText) ScoreText->text = std::to_string(score);
}
