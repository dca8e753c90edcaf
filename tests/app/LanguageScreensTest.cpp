// Every screen speaks only through the catalogue: in the pseudo-language, which marks each text
// that was looked up, no label with words is left unmarked (numbers and symbols stand as they are);
// and in English, whose words run longer, every label that neither shrinks nor wraps fits its box.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/i18n/Translator.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/GameLanguage.h"
#include "support/MenuFixture.h"

namespace {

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
        };
        for (const auto& [name, show] : screens) {
            show();
            check(name);
        }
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
        for (const std::string& label : overflowing(*engine->scenes().activeScene()))
            ADD_FAILURE() << screen << " overflows " << label;
    });
}

} // namespace
