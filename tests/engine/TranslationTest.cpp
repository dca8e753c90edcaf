// Catalogues are outside input (a translator's file, a damaged install): they are read in any
// byte order, never out of bounds, and the language is chosen the way gettext chooses it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/i18n/LocaleChoice.h"
#include "engine/i18n/MoCatalog.h"
#include "engine/i18n/PluralRule.h"
#include "engine/i18n/Translator.h"
#include "engine/MoFile.h"

namespace {

using MoFile::Entry;
using MoFile::moFile;

const std::vector<Entry> kEnglish = {
    {"", "Language: en\nPlural-Forms: nplurals=2; plural=(n != 1);\n"},
    {"Bölüm", "Level"},
    {"Harika!", "Great!"},
    {std::string("{0} elma\0{0} elma", 17), std::string("{0} apple\0{0} apples", 20)},
    {std::string("ses\x04Müzik"), "Music"},
};

TEST(TranslationTest, PluralRulesPickTheirForm) {
    struct Case {
        const char* rule;
        std::map<unsigned long, unsigned long> forms;
    } cases[] = {
        {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}}},
        {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {5, 1}}},
        {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {7, 0}}},
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {{1, 0}, {2, 1}, {5, 2}, {11, 2}, {21, 0}, {22, 1}, {112, 2}}},
        {"nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5;",
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {11, 4}, {100, 5}}},
        // A rule that names a form the catalogue lacks still picks one it has.
        {"nplurals=2; plural=n;", {{0, 0}, {1, 1}, {9, 1}}},
    };
    for (const Case& c : cases) {
        eng::PluralRule rule;
        ASSERT_TRUE(rule.parse(c.rule)) << c.rule;
        for (const auto& [n, form] : c.forms) EXPECT_EQ(rule.index(n), form) << c.rule << " n=" << n;
    }
}

TEST(TranslationTest, AnUnreadablePluralRuleKeepsTheOneBefore) {
    const std::string deep = "nplurals=2; plural=" + std::string(400, '(') + "n" + std::string(400, ')') + ";";
    for (const std::string& bad : {std::string("nplurals=2; plural=(n != 1;"), std::string("nplurals=0; plural=0;"),
                                   std::string("nplurals=2; plural=n ? 1;"), std::string("plural=n;"),
                                   std::string("nplurals=2; plural=n/0 +;"), deep}) {
        eng::PluralRule rule;
        EXPECT_FALSE(rule.parse(bad)) << bad.substr(0, 60);
        EXPECT_EQ(rule.index(1), 0u);
        EXPECT_EQ(rule.index(3), 1u);
    }
    eng::PluralRule byZero;
    ASSERT_TRUE(byZero.parse("nplurals=2; plural=(n / 0) + (n % 0);"));
    EXPECT_EQ(byZero.index(4), 0u);
}

TEST(TranslationTest, ACatalogueReadsInEitherByteOrder) {
    for (bool bigEndian : {false, true}) {
        eng::MoCatalog mo;
        ASSERT_TRUE(mo.parse(moFile(kEnglish, bigEndian)));
        ASSERT_NE(mo.find("Harika!"), nullptr);
        EXPECT_EQ(*mo.find("Harika!"), "Great!");
        EXPECT_EQ(mo.find("Yok böyle"), nullptr);
        EXPECT_EQ(*mo.findPlural("{0} elma", 1), "{0} apple");
        EXPECT_EQ(*mo.findPlural("{0} elma", 3), "{0} apples");
        EXPECT_EQ(*mo.findIn("ses", "Müzik"), "Music");
        EXPECT_EQ(mo.find("Müzik"), nullptr);
        EXPECT_EQ(mo.header("Language"), "en");
    }
}

TEST(TranslationTest, ACutOrCraftedCatalogueReadsAsEmpty) {
    const std::string whole = moFile(kEnglish);
    // Every cut that loses part of a table or a text is refused whole, never read past its end.
    for (std::size_t size = 0; size < whole.size() - 1; ++size) {
        eng::MoCatalog mo;
        EXPECT_FALSE(mo.parse(whole.substr(0, size))) << size;
        EXPECT_EQ(mo.size(), 0u);
    }
    std::string hugeCount = whole;
    hugeCount[8] = '\xff';
    hugeCount[11] = '\x7f';
    std::string farOffset = whole;
    farOffset[28 + 4 + 3] = '\x7f';
    std::string otherRevision = whole;
    otherRevision[6] = 2;
    for (const std::string& bad : {hugeCount, farOffset, otherRevision, std::string("not a catalogue at all")}) {
        eng::MoCatalog mo;
        EXPECT_FALSE(mo.parse(bad));
        EXPECT_EQ(mo.find("Harika!"), nullptr);
    }
}

TEST(TranslationTest, TheLanguageFollowsTheLocaleVariables) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* chosen;
    } cases[] = {
        {{}, "tr"},
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "tr_TR.UTF-8"}}, "tr"},
        {{{"LANG", "de_DE.UTF-8"}}, "tr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:en"}}, "en"},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "tr_TR.UTF-8"}}, "tr"},
        {{{"LC_MESSAGES", "tr_TR.UTF-8"}, {"LC_ALL", "en_AU.UTF-8@euro"}}, "en"},
        {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {{{"LANG", "pt_PT.UTF-8"}}, "tr"},
        // gettext ignores LANGUAGE under the C locale.
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, "tr"},
        {{{"LC_ALL", "POSIX"}}, "tr"},
    };
    const std::vector<std::string> available{"tr", "en", "pt_BR"};
    for (const Case& c : cases) {
        auto getenv = [&](const char* name) {
            const auto it = c.env.find(name);
            return it == c.env.end() ? std::string() : it->second;
        };
        EXPECT_EQ(eng::LocaleChoice::choose(eng::LocaleChoice::fromEnvironment(getenv), available, "tr"), c.chosen)
            << ::testing::PrintToString(c.env);
    }
    EXPECT_EQ(eng::LocaleChoice::choose(eng::LocaleChoice::fromBrowser({"de-DE", "EN-us", "tr"}), available, "tr"), "en");
}

TEST(TranslationTest, TheTranslatorSpeaksTheChosenCatalogueAndMarksThePseudoLanguage) {
    eng::MoCatalog mo;
    ASSERT_TRUE(mo.parse(moFile(kEnglish)));
    const auto before = eng::Translator::generation();
    eng::Translator::use("en", std::move(mo));
    EXPECT_GT(eng::Translator::generation(), before);
    EXPECT_EQ(eng::tr("Bölüm"), "Level");
    EXPECT_EQ(eng::tr("Çevrilmemiş"), "Çevrilmemiş");
    EXPECT_EQ(eng::trn("{0} elma", "{0} elma", 2), "{0} apples");
    EXPECT_EQ(eng::Translator::textIn("ses", "Müzik"), "Music");
    eng::Translator::usePseudo();
    EXPECT_EQ(eng::tr("Bölüm"), "\u27e6Bölüm\u27e7");
    eng::Translator::useSource();
    EXPECT_EQ(eng::tr("Bölüm"), "Bölüm");
    EXPECT_EQ(eng::Translator::language(), "tr");
}

TEST(TranslationTest, TheLanguagesOnOfferAreThoseWithACatalogue) {
    const auto dir = std::filesystem::temp_directory_path() / ("numzo-locale-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    for (const char* lang : {"en", "de"}) {
        std::filesystem::create_directories(dir / lang / "LC_MESSAGES");
        std::ofstream(dir / lang / "LC_MESSAGES" / "numzo.mo") << moFile(kEnglish);
    }
    std::filesystem::create_directories(dir / "fr" / "LC_MESSAGES");
    EXPECT_EQ(eng::Translator::available(dir.string()), (std::vector<std::string>{"tr", "de", "en"}));
    EXPECT_EQ(eng::Translator::available((dir / "none").string()), (std::vector<std::string>{"tr"}));
    std::filesystem::remove_all(dir);
}

} // namespace

TEST(TranslationTest, FillPutsEachValueWhereThePatternSays) {
    const struct {
        std::string pattern;
        std::string expected;
    } cases[] = {
        {"Bölüm {0}", "Bölüm 7"},
        {"{1} of {0}", "kids of 7"},
        {"{0}{0}", "77"},
        {"%{0} doğru", "%7 doğru"},
        {"{2} {x} {} {", "{2} {x} {} {"}, // no such value, or not a place: kept as written
    };
    for (const auto& c : cases) EXPECT_EQ(eng::fill(c.pattern, {"7", "kids"}), c.expected) << c.pattern;
}
