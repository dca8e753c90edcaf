// Which language the game speaks at start and after a choice in the options.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/MoFile.h"
#include "engine/i18n/Translator.h"
#include "engine/platform/Preferences.h"
#include "kit/GameLanguage.h"
#include "storage/TempDataDir.h"

namespace {

// Sets the locale variables for one test and puts back what was there.
class LocaleVariables {
public:
    explicit LocaleVariables(const std::map<std::string, std::string>& values) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            const auto it = values.find(name);
            if (it == values.end())
                unsetenv(name);
            else
                setenv(name, it->second.c_str(), 1);
        }
    }
    ~LocaleVariables() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        eng::Translator::useSource();
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class GameLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto dir = std::filesystem::path(data.assets()) / "locale" / "en" / "LC_MESSAGES";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "numzo.mo") << MoFile::moFile({{"", "Language: en\n"}, {"Oyna", "Play"}});
    }
    TempDataDir data;
};

TEST_F(GameLanguageTest, TheStartSpeaksTheStoredChoiceElseTheSystemsElseTurkish) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* stored;
        const char* speaks;
    } cases[] = {
        {{{"LANG", "en_US.UTF-8"}}, nullptr, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, nullptr, "tr"},
        {{}, nullptr, "tr"},
        {{{"LANG", "en_US.UTF-8"}}, "tr", "tr"},
        {{{"LANG", "tr_TR.UTF-8"}}, "en", "en"},
        // A stored language the game no longer has falls back to the system's.
        {{{"LANG", "en_GB.UTF-8"}}, "fr", "en"},
    };
    for (const Case& c : cases) {
        LocaleVariables vars(c.env);
        eng::Preferences prefs;
        if (c.stored) prefs.setString(GameLanguage::kKey, c.stored);
        GameLanguage::startUp(prefs);
        EXPECT_EQ(eng::Translator::language(), c.speaks) << (c.stored ? c.stored : "-");
        EXPECT_EQ(eng::tr("Oyna"), std::string(c.speaks) == "en" ? "Play" : "Oyna");
    }
}

TEST_F(GameLanguageTest, AChoiceAppliesAtOnceAndIsStored) {
    LocaleVariables vars(std::map<std::string, std::string>{{"LANG", "tr_TR.UTF-8"}});
    eng::Preferences prefs;
    GameLanguage::startUp(prefs);
    ASSERT_EQ(eng::tr("Oyna"), "Oyna");
    const auto before = eng::Translator::generation();
    EXPECT_TRUE(GameLanguage::choose(prefs, "en"));
    EXPECT_EQ(eng::tr("Oyna"), "Play");
    EXPECT_GT(eng::Translator::generation(), before);
    EXPECT_EQ(eng::Preferences().getString(GameLanguage::kKey), "en");

    EXPECT_FALSE(GameLanguage::choose(prefs, "xx"));
    EXPECT_EQ(eng::Translator::language(), "en");
    EXPECT_EQ(eng::Preferences().getString(GameLanguage::kKey), "en");
}

TEST_F(GameLanguageTest, TheOfferNamesEachLanguageInItself) {
    EXPECT_EQ(GameLanguage::offered(), (std::vector<std::string>{"tr", "en"}));
    EXPECT_EQ(GameLanguage::nameOf("tr"), "Türkçe");
    EXPECT_EQ(GameLanguage::nameOf("en"), "English");
}

} // namespace
