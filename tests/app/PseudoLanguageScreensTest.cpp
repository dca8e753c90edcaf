// Every screen speaks only through the catalogue: in the pseudo-language, which marks each text
// that was looked up, no label with words is left unmarked (numbers and symbols stand as they are).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/i18n/Translator.h"
#include "engine/ui/Label.h"
#include "support/MenuFixture.h"

namespace {

class PseudoLanguageScreensTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        eng::Translator::usePseudo();
    }
    void TearDown() override {
        eng::Translator::useSource();
        MenuFixture::TearDown();
    }

    /// "Name: text" of each label, hidden ones too, that has a letter and no mark.
    std::vector<std::string> unmarked() const {
        std::vector<std::string> found;
        for (const auto& root : engine->scenes().activeScene()->roots())
            eng::forEachIn(*root, [&](eng::GameObject& o) {
                const eng::Label* label = o.getComponent<eng::Label>();
                // The game's name, and the language button that names the language in itself.
                if (!label || label->text == "Numzo" || o.name == "LanguageButtonText") return;
                const std::string& t = label->text;
                bool letter = false;
                for (char c : t) letter = letter || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                if (letter && t.find("\u27e6") == std::string::npos) found.push_back(o.name + ": " + t);
            });
        return found;
    }
};

TEST_F(PseudoLanguageScreensTest, NoScreenShowsAWordThatSkippedTheCatalogue) {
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
    };
    for (const auto& [name, show] : screens) {
        show();
        for (const std::string& text : unmarked()) ADD_FAILURE() << name << " shows untranslated " << text;
    }
}

} // namespace
