// Every screen speaks only through the catalogue: in the pseudo-language, which marks each text
// that was looked up, no label with words is left unmarked (numbers and symbols stand as they are);
// and in English, whose words run longer, every label that neither shrinks nor wraps fits its box.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Worksheet.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ads/AdsProvider.h"
#include "engine/i18n/Translator.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/GameLanguage.h"
#include "parents/ParentsController.h"
#include "storage/ResultStore.h"
#include "support/MenuFixture.h"

namespace {

/// Whether letters are left once every marked text is taken out: words that skipped the catalogue.
bool hasUnmarkedWords(std::string text) {
    const std::string open = "\u27e6", close = "\u27e7";
    // Innermost first: a marked pattern may hold marked texts ("⟦⟦Toplama⟧, seviye 3⟧").
    for (std::size_t end = text.find(close); end != std::string::npos; end = text.find(close)) {
        const std::size_t at = text.rfind(open, end);
        if (at == std::string::npos) break;
        text.erase(at, end + close.size() - at);
    }
    return std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

class LanguageScreensTest : public MenuFixture {
protected:
    void TearDown() override {
        eng::Translator::useSource();
        MenuFixture::TearDown();
    }

    /// Shows each screen in turn and calls `check` with its name.
    void eachScreen(const std::function<void(const std::string&)>& check) {
        const std::vector<std::pair<std::string, std::function<void()>>> screens = {
            {"MainMenu", [&] { load("MainMenu"), frames(2); }},
            {"Level", [&] { choose(EnumSceneManager::WarGame, EnumOperationType::Plus), load("Level"), frames(2); }},
            {"Loading", [&] { load("Loading"), frames(1); }},
            {"WarGame", [&] { enterGame(EnumSceneManager::WarGame); }},
            {"EnglishNumbers", [&] { enterGame(EnumSceneManager::EnglishNumbers); }},
            {"Bubble", [&] { enterGame(EnumSceneManager::Bubble); }},
            {"Collect", [&] { enterGame(EnumSceneManager::Collect), frames(30); }},
            {"YesNo", [&] { enterGame(EnumSceneManager::YesNo); }},
            {"MatchCountGame", [&] { enterGame(EnumSceneManager::MatchCountGame); }},
            {"PuzzleGame", [&] { enterGame(EnumSceneManager::PuzzleGame); }},
            {"BigOrSmallGame", [&] { enterGame(EnumSceneManager::BigOrSmallGame); }},
            {"ParentGate", [&] { load("MainMenu"), tap("SettingsButton"), tap("ParentsButton"), frames(2); }},
            // The gate's question is read in Turkish words by the fixture, so the view is opened
            // past it; the gate itself is the screen above.
            {"ParentsEmpty", [&] { load("MainMenu"), parents().Open(), frames(2); }},
            {"ParentsSummary", [&] { storeARecordOfEveryGame(), load("MainMenu"), parents().Open(), frames(2); }},
            {"ParentsGames", [&] { parents().ShowGames(), frames(2); }},
            {"ParentsExport", [&] { parents().ShowSummary(), parents().Export(), frames(2); }},
            // The ad's stand-in at the end of its countdown, over every screen.
            {"AdEnd", [&] { load("MainMenu"), frames(2), engine->ads().show("rewardedvideo"), wait(3.5f); }},
        };
        for (const auto& [name, show] : screens) {
            show();
            check(name);
        }
    }

    ParentsController& parents() const { return *find("ParentsController")->getComponent<ParentsController>(); }

    /// One wrong answer of each game, as the games record them, for the parents' list.
    static void storeARecordOfEveryGame() {
        const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
        RunResult r;
        r.level.GameTypeId = EnumGameType::WarGame;
        r.level.OperationTypeId = EnumOperationType::Multiply;
        r.level.Level = 1;
        r.level.StarCount = 1;
        const std::pair<EnumGameType, const char*> asked[] = {
            {EnumGameType::WarGame, "7 × 8 = ?"},          {EnumGameType::MatchCountGame, "3 strawberry, 2 car"},
            {EnumGameType::EnglishNumberGame, "17"},        {EnumGameType::BubbleGame, "3 → 10"},
            {EnumGameType::CollectGame, "4 Balık"},         {EnumGameType::PuzzleGame, "Kelebek"},
            {EnumGameType::BigOrSmallGame, "12 | ?"},
        };
        for (const auto& [game, text] : asked)
            r.answers.push_back({.At = now, .GameTypeId = game, .Level = 1, .Asked = text, .Given = "1", .Millis = 1500});
        r.run = RunRecord{.At = now, .GameTypeId = EnumGameType::WarGame, .Level = 1, .Stars = 1};
        ASSERT_TRUE(ResultStore::Save(r));
    }

    /// "Name: text" of each label, hidden ones too, that has a letter and no mark, on the screen
    /// and in what stays over every screen (the ads' stand-in).
    std::vector<std::string> unmarked() const {
        std::vector<std::string> found;
        for (const eng::Scene* scene : {engine->scenes().activeScene(), &engine->scenes().persistentScene()})
            for (const auto& root : scene->roots())
                eng::forEachIn(*root, [&](eng::GameObject& o) {
                    const eng::Label* label = o.getComponent<eng::Label>();
                    // The game's name, and the language button that names the language in itself.
                    if (!label || label->text == "Numzo" || o.name == "LanguageButtonText") return;
                    if (hasUnmarkedWords(label->text)) found.push_back(o.name + ": " + label->text);
                });
        return found;
    }
};

/// "Name: text (width > box)" of each one-line label, hidden ones too, wider than its box.
std::vector<std::string> overflowing(const eng::Scene& scene) {
    std::vector<std::string> found;
    for (const auto& root : scene.roots())
        eng::forEachIn(*root, [&](eng::GameObject& o) {
            const eng::Label* label = o.getComponent<eng::Label>();
            const auto* box = o.getComponent<eng::RectTransform>();
            if (!label || !box || label->wrap || label->bestFit || label->text.empty()) return;
            const std::string& font = label->font.empty() ? eng::Fonts::defaultFont() : label->font;
            int width = 0;
            for (const eng::Label::Run& run : eng::Label::parse(label->text, label->color)) {
                int w = 0, h = 0;
                TTF_Font* face = eng::Fonts::get(font, static_cast<int>(label->fontSize), run.bold);
                if (face && TTF_SizeUTF8(face, run.text.c_str(), &w, &h) == 0) width += w;
            }
            const float room = box->localSize().x;
            if (static_cast<float>(width) > room + 2)
                found.push_back(o.name + ": " + label->text + " (" + std::to_string(width) + " > " +
                                std::to_string(static_cast<int>(room)) + ")");
        });
    return found;
}

TEST_F(LanguageScreensTest, NoScreenShowsAWordThatSkippedTheCatalogue) {
    eng::Translator::usePseudo();
    eachScreen([&](const std::string& screen) {
        for (const std::string& text : unmarked()) ADD_FAILURE() << screen << " shows untranslated " << text;
    });
}

TEST_F(LanguageScreensTest, EveryEnglishLabelFitsItsBox) {
    ASSERT_TRUE(GameLanguage::choose(engine->prefs(), "en"));
    eachScreen([&](const std::string& screen) {
        for (const eng::Scene* scene : {engine->scenes().activeScene(), &engine->scenes().persistentScene()})
            for (const std::string& label : overflowing(*scene)) ADD_FAILURE() << screen << " overflows " << label;
    });
}

TEST(PracticeSheetLanguageTest, ThePrintedSheetSpeaksOnlyThroughTheCatalogue) {
    eng::Translator::usePseudo();
    Worksheet::Options options;
    options.operation = EnumOperationType::Mixed;
    options.level = 30;
    options.count = 10;
    options.html = true;
    std::ostringstream page;
    Worksheet::print(options, 7, page);
    eng::Translator::useSource();
    // The words of the page: its text between tags, without the style sheet (which holds the
    // font) and the game's name.
    std::string html = page.str();
    if (const auto from = html.find("<style>"), to = html.find("</style>"); from != std::string::npos && to > from)
        html.erase(from, to - from);
    std::vector<std::string> unmarked;
    for (std::size_t close = html.find('>'); close != std::string::npos; close = html.find('>', close + 1)) {
        const std::string words = html.substr(close + 1, html.find('<', close) - close - 1);
        std::string rest = words;
        for (std::size_t at = rest.find("Numzo"); at != std::string::npos; at = rest.find("Numzo")) rest.erase(at, 5);
        if (hasUnmarkedWords(rest)) unmarked.push_back(words);
    }
    EXPECT_FALSE(page.str().empty());
    for (const std::string& words : unmarked) ADD_FAILURE() << "the sheet shows untranslated " << words;
}

} // namespace
