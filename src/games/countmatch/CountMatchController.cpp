// The count-match game's questions, answers and end of the level run.
#include "games/countmatch/CountMatchController.h"

#include "engine/Engine.h"
#include "engine/LinkCheck.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "kit/AnswerMoment.h"
#include "kit/DefaultSettings.h"
#include "kit/StarsByMistakes.h"

namespace {
/// "Sprites/apple" -> "apple": the name a picture of that kind goes by.
std::string kindName(const std::string& sprite) {
    const auto slash = sprite.find_last_of('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

/// "3 apple": a number of pictures of one kind, as a board or an option shows it.
std::string counted(int count, const std::string& sprite) { return std::to_string(count) + " " + kindName(sprite); }

/// What the board shows: "3 apple, 2 pear".
std::string boardText(const CountMatchQuestion& q) {
    std::string text;
    for (const ImageAnwers& kind : q.imageAnwers) text += (text.empty() ? "" : ", ") + counted(kind.Count, kind.Img);
    return text;
}
} // namespace

bool CountMatchController::linksComplete() {
    eng::LinkCheck links(*this);
    links.need("CoinController", coinManager())
        .need("ScoreController", scoreManager())
        .need("LevelStatus", LevelStatus)
        .need("QuestionObjectParent", QuestionObjectParent)
        .need("QuestionObject", QuestionObject)
        .need("QuestionList", QuestionList)
        .need("answerMoment", answerMoment);
    for (int k = 0; k < static_cast<int>(Options.size()); ++k) {
        eng::GameObject* option = Options[k];
        const bool whole = option && option->childCount() >= 2 && option->child(0)->getComponent<eng::Image>() &&
                           option->child(1)->getComponent<eng::Label>();
        links.need(("Options[" + std::to_string(k) + "] with its picture and number label").c_str(), whole);
    }
    return links.ok();
}

void CountMatchController::start() {
    audioSource = getComponent<eng::AudioSource>();
    if (!audioSource) audioSource = &gameObject().addComponent<eng::AudioSource>();
    audioSource->playOnAwake = false;
    audioSource->outputGroup = DefaultSettings::Effect;
    findGameOver();
    if (!linksComplete()) {
        enabled = false;
        return;
    }
    round_.link(*answerMoment, *LevelStatus, *coinManager(), *scoreManager());
    if (!beginRun()) return;
    answerMoment->Seconds = AnswerPause;
    answerMoment->Bind(std::vector<eng::GameObject*>(Options.begin(), Options.end()), [this](int k) { CheckAnwers(k); });
    GenerateQuestion();
}

void CountMatchController::GenerateQuestion() {
    if (GameManager::IsGameOver || !enabled) return;
    const CountMatchQuestion q = CountMatchQuestion::Draw(run().Level, QuestionList);
    imageAnwers = q.imageAnwers;
    questionDtos = q.questionDtos;
    questionDto = QuestionDto{};
    questionDto.Anwers = q.right;
    round_.offer([this, q] { present(q); });
}

void CountMatchController::present(const CountMatchQuestion& q) {
    for (auto& old : QuestionObjectParent->children()) engine().destroy(*old);
    for (const std::string& sprite : q.pictures) {
        eng::GameObject& picture = engine().instantiate(QuestionObject, QuestionObjectParent);
        picture.name = kindName(sprite);
        if (auto* image = picture.getComponent<eng::Image>()) image->sprite = sprite;
    }
    for (int k = 0; k < static_cast<int>(Options.size()); ++k) showOption(k, q.options[k]);
    shownOptions_ = q.options;
    run().Shown(boardText(q));
}

// Dereferences without tests because linksComplete() has already required both children and their
// components on each option.
void CountMatchController::showOption(int index, const CountMatchQuestion::Option& option) {
    eng::GameObject& picture = *Options[index]->child(0);
    picture.name = kindName(option.Img);
    picture.getComponent<eng::Image>()->sprite = option.Img;
    Options[index]->child(1)->getComponent<eng::Label>()->text = std::to_string(option.number);
}

void CountMatchController::CheckAnwers(int index) {
    if (GameManager::IsGameOver || !enabled) return;
    if (answerMoment->Busy()) return;
    if (engine().time().timeScale() == 1) {
        const bool right = index == questionDto.Anwers;
        const bool offered = index >= 0 && index < static_cast<int>(shownOptions_.size());
        run().Answered(offered ? counted(shownOptions_[index].number, shownOptions_[index].Img) : "", right);
        const AnswerRound::Verdict verdict = round_.answer(index, right, [this] { GenerateQuestion(); });
        // The result screen has its own fanfare.
        if (verdict == AnswerRound::Verdict::Last) GameOver(true);
        else play(right ? TrueSounds : FalseSounds);
    }
    writeCounters();
}

void CountMatchController::play(eng::AudioClip* clip) {
    if (clip && audioSource) audioSource->playOneShot(clip);
}

int CountMatchController::StarCalcutur() const { return StarsByMistakes::stars(round_.mistakes()); }

void CountMatchController::GameOver(bool IsFinish) { endRun(IsFinish, StarCalcutur()); }
