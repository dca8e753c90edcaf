// The puzzle game's deal, the mixing of the board, placing pieces, mistakes and the run's end.
#include "games/puzzle/PuzzleGameController.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "games/puzzle/Draggable.h"
#include "games/puzzle/PuzzleLevels.h"
#include "games/puzzle/PuzzleSlot.h"
#include "kit/DefaultSettings.h"
#include "kit/StarsByMistakes.h"

namespace {
// Deals the puzzle and keeps the count of placed pieces and mistakes. start() checks the links and
// begins the run, then GenerateQuestion fills the board and the row and leaves MixedList to
// reorder the hidden board. Dragged pieces come back through CheckAnwers and WrongSlot, and the
// last one placed ends the run with stars taken from mistakes_.
constexpr int kCoinsPerPiece = 5;
constexpr int kScorePerPiece = 100;
constexpr float kMixDelaySeconds = 0.2f;
constexpr float kBoardFadeSeconds = 0.2f;
// A mixing pass rarely leaves the slots in the pieces' order; a few more passes make it
// practically never, and a swap settles the rest.
constexpr int kMixPasses = 8;

// Destroyed children stay in the parent until the end of the frame, so they are hidden first.
void hideAll(eng::GameObject& parent) {
    for (auto& child : parent.children()) {
        child->setActive(false);
        parent.engine().destroy(*child);
    }
}

// Also true for an empty board or a lone slot 0, so MixedList asks for two slots before it relies
// on this.
bool inDealtOrder(const eng::GameObject& board) {
    for (int i = 0; i < board.childCount(); ++i)
        if (board.child(i)->name != std::to_string(i)) return false;
    return true;
}
} // namespace

int PuzzleGameController::PieceCount(int level, int pictures) {
    return std::clamp(PuzzleLevels::at(level).pieces, 1, std::max(1, pictures));
}

void PuzzleGameController::start() {
    audioSource = getComponent<eng::AudioSource>();
    if (audioSource) audioSource->outputGroup = DefaultSettings::Effect;
    findGameOver();
    if (!checkLinks()) {
        // GenerateQuestion, CheckAnwers and playing() all test this flag, so the game stays inert.
        enabled = false;
        return;
    }
    if (LevelStatus) LevelStatus->setFillAmount(0);
    if (!beginRun()) return;
    GenerateQuestion();
}

bool PuzzleGameController::checkLinks() {
    // Without these the game cannot be played; the others only cost the bar, the sounds or the end.
    const bool playable =
        eng::LinkCheck(*this)
            .need("QuestionObjectParent", QuestionObjectParent)
            .need("AnwersObjectParent", AnwersObjectParent)
            .need("AnwersObjectParent's parent", AnwersObjectParent ? AnwersObjectParent->parent() : nullptr)
            .need("QuestionObject", QuestionObject)
            .need("AnwersObject", AnwersObject)
            .need("QuestionSourceList", QuestionSourceList)
            .need("CoinController", coinManager())
            .need("ScoreController", scoreManager())
            .ok();
    eng::LinkCheck(*this)
        .need("LevelStatus", LevelStatus)
        .need("GameOverobj's IGameOver", IgameOver)
        .need("TrueSounds", TrueSounds)
        .need("FalseSounds", FalseSounds)
        .need("audioSource", audioSource);
    return playable;
}

void PuzzleGameController::GenerateQuestion() {
    if (GameManager::IsGameOver || !enabled) return;
    pieces_ = PieceCount(run().Level, static_cast<int>(QuestionSourceList.size()));
    placed_ = 0;
    mixed_ = false;

    std::vector<PuzzlePicture> deck = QuestionSourceList;
    for (int i = 0; i + 1 < static_cast<int>(deck.size()); ++i)
        std::swap(deck[i], deck[eng::Random::range(i, static_cast<int>(deck.size()))]);

    dealt_.assign(deck.begin(), deck.begin() + std::min<std::size_t>(deck.size(), static_cast<std::size_t>(pieces_)));
    hideAll(*QuestionObjectParent);
    hideAll(*AnwersObjectParent);
    // The board shows once it is mixed: the pieces' own order would give the answer away.
    auto* board = QuestionObjectParent->getComponent<eng::CanvasGroup>();
    if (!board) board = &QuestionObjectParent->addComponent<eng::CanvasGroup>();
    board->alpha = 0;
    board->blocksRaycasts = false;
    startRoutine(MixedList());

    for (int i = 0; i < pieces_; ++i) {
        const std::string name = std::to_string(i);
        eng::GameObject& slot = engine().instantiate(QuestionObject, QuestionObjectParent);
        slot.name = name;
        if (auto* look = slot.getComponent<PuzzleSlot>()) look->SetPicture(deck[i]);
        eng::GameObject& piece = engine().instantiate(AnwersObject, AnwersObjectParent);
        piece.name = name;
        if (auto* drag = piece.getComponent<Draggable>()) {
            drag->puzzleGameController = this;
            if (drag->Picture) drag->Picture->sprite = deck[i].sprite;
        }
    }
}

eng::Routine PuzzleGameController::MixedList() {
    co_await eng::WaitForSeconds(kMixDelaySeconds);
    eng::GameObject& board = *QuestionObjectParent;
    const int n = board.childCount();
    for (int pass = 0; pass < kMixPasses && n >= 2 && inDealtOrder(board); ++pass)
        for (int i = 0; i < board.childCount(); ++i) {
            // Two to either side of the ends: 0, 1, 2 from the front, -1 and -2 from the back.
            const int drawn = eng::Random::range(-2, 3);
            board.child(i)->setSiblingIndex(drawn >= 0 ? std::min(drawn, n - 1) : std::max(0, n + drawn));
        }
    if (n >= 2 && inDealtOrder(board)) board.child(0)->setSiblingIndex(1);
    mixed_ = true;
    // Which piece is asked is the child's choice; the time to it counts from the board shown.
    run().Shown("");
    auto* group = board.getComponent<eng::CanvasGroup>();
    if (!group) co_return;
    group->blocksRaycasts = true;
    for (float t = 0; t < kBoardFadeSeconds; t += engine().time().deltaTime()) {
        group->alpha = t / kBoardFadeSeconds;
        co_await eng::NextFrame();
    }
    group->alpha = 1;
}

bool PuzzleGameController::playing() const {
    return !GameManager::IsGameOver && enabled && engine().time().timeScale() == 1;
}

void PuzzleGameController::CheckAnwers(eng::GameObject& slot, eng::GameObject& piece) {
    if (GameManager::IsGameOver || !enabled) return;
    auto* look = slot.getComponent<PuzzleSlot>();
    if (slot.parent() != QuestionObjectParent || slot.name != piece.name || piece.isDestroyed() ||
        (look && look->solved()))
        return;
    if (!playing()) {
        play(FalseSounds);
        writeCounters();
        return;
    }
    run().Answered(wordOf(piece), wordOf(slot), true);
    if (look) look->Solve();
    engine().destroy(piece);
    ++placed_;
    coinManager()->SetMemory(kCoinsPerPiece);
    scoreManager()->SetMemory(kScorePerPiece);
    if (LevelStatus) LevelStatus->setFillAmount(static_cast<float>(placed_) / static_cast<float>(pieces_));
    if (placed_ >= pieces_)
        GameOver(true);
    else
        play(TrueSounds);
    writeCounters();
}

void PuzzleGameController::WrongSlot(eng::GameObject& slot, eng::GameObject& piece) {
    if (!playing() || slot.parent() != QuestionObjectParent || slot.name == piece.name) return;
    ++mistakes_;
    run().Answered(wordOf(piece), wordOf(slot), false);
    play(FalseSounds);
    if (auto* look = slot.getComponent<PuzzleSlot>()) look->Refuse();
}

std::string PuzzleGameController::wordOf(const eng::GameObject& pieceOrSlot) const {
    const std::string& name = pieceOrSlot.name;
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error != std::errc{} || end != name.data() + name.size() || index >= dealt_.size()) return name;
    return dealt_[index].word;
}

int PuzzleGameController::StarCalcutur() const { return StarsByMistakes::stars(mistakes_); }

void PuzzleGameController::GameOver(bool IsFinish) { endRun(IsFinish, StarCalcutur()); }

void PuzzleGameController::play(eng::AudioClip* clip) {
    if (audioSource && clip) audioSource->playOneShot(clip);
}
