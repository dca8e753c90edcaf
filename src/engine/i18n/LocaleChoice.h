// Which language to speak: the person's wishes in order (the desktop's locale variables or the
// browser's languages) matched against the languages the game has.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

class LocaleChoice {
public:
    /// Reads an environment variable; empty when unset.
    using Getenv = std::function<std::string(const char*)>;

    /// The languages wished for, most wanted first, as gettext reads them: LANGUAGE (a colon
    /// list) unless the locale is C/POSIX, then the first set of LC_ALL, LC_MESSAGES, LANG.
    static std::vector<std::string> fromEnvironment(const Getenv& getenv);
    /// This system's wishes: the browser's languages in the page, the environment elsewhere.
    static std::vector<std::string> wishes();
    /// The browser's list ("en-US", "tr") in the same form.
    static std::vector<std::string> fromBrowser(const std::vector<std::string>& languages);

    /// The first wish the game has, tried as given ("pt_BR") and then as its language alone
    /// ("pt"), compared without case; `fallback` when none matches. Encodings and modifiers
    /// ("en_GB.UTF-8@euro") are ignored.
    static std::string choose(const std::vector<std::string>& wishes, const std::vector<std::string>& available,
                              const std::string& fallback);
};

} // namespace eng
