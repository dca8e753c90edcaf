// The three installed programs speak the system's language on the command line: their help and
// their refusals in English on an English system, in Turkish on a Turkish one and on any system
// whose language the game has no catalogue for.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

/// What `command` prints on standard output and standard error, run with LANG=`lang` alone.
std::string said(const std::string& lang, const std::string& command) {
    const std::string line =
        "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=" + lang + " " + command + " 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    if (pipe) pclose(pipe);
    return out;
}

const std::string kGame = NUMZO_BINARY, kWorksheet = NUMZO_WORKSHEET_BINARY, kProgress = NUMZO_PROGRESS_BINARY;

TEST(HelpLanguageTest, EachProgramsHelpAndRefusalsSpeakTheSystemsLanguage) {
    struct Case {
        std::string command;
        const char* english;
        const char* turkish;
    };
    const Case cases[] = {
        {kGame + " --help", "Usage: numzo [options]", "Kullanım: numzo [seçenekler]"},
        {kGame + " --help", "  --mute               do not open the sound device", "  --mute               ses aygıtını açmaz"},
        {kGame + " --help", "Script lines (one per line;", "Betik satırları (satır başına bir komut;"},
        {kGame + " --fly", "numzo: unknown option '--fly' (see --help)", "numzo: bilinmeyen seçenek '--fly' (bkz. --help)"},
        {kWorksheet + " --help", "  --level N         level 1 to 100", "  --level N         seviye, 1 ile 100 arası"},
        {kWorksheet + " --numbers --level 0", "numzo-worksheet: --level must be from 1 to 100",
         "numzo-worksheet: --level 1 ile 100 arasında olmalı"},
        {kProgress + " --help", "  --help            this text", "  --help            bu metin"},
        {kProgress + " --since never --csv -", "numzo-progress: --since needs a date as YYYY-MM-DD, not \"never\"",
         "numzo-progress: --since YYYY-MM-DD biçiminde bir tarih ister, \"never\" değil"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(said("en_US.UTF-8", c.command).find(c.english), std::string::npos) << "English: " << c.command;
        for (const char* lang : {"tr_TR.UTF-8", "de_DE.UTF-8", "C"})
            EXPECT_NE(said(lang, c.command).find(c.turkish), std::string::npos) << lang << ": " << c.command;
    }
}

} // namespace
