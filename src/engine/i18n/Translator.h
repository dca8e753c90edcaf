// The language the game speaks now. Texts are written in Turkish, the game's own language, and
// looked up in the chosen catalogue when they are shown; a text without a translation shows as
// written. Changing the language bumps generation(), so what shows a text can redraw it at once.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/i18n/MoCatalog.h"

namespace eng {

class Translator {
public:
    /// The game's own language, the one its texts are written in.
    static constexpr const char* kSource = "tr";
    /// A language for tests that marks every text that went through the catalogue.
    static constexpr const char* kPseudo = "x-pseudo";

    /// Speaks `language` from `catalogue` from now on.
    static void use(const std::string& language, MoCatalog catalogue);
    /// Speaks the texts as written.
    static void useSource();
    /// Speaks the pseudo-language: every text comes back as "⟦text⟧".
    static void usePseudo();
    static const std::string& language();
    /// Bumped by every change of language.
    static std::uint64_t generation();

    static std::string text(const std::string& source);
    /// `singular` or `plural` (the Turkish forms) chosen for `n` by the catalogue's rule.
    static std::string plural(const std::string& singular, const std::string& plural, unsigned long n);
    /// A text that reads two ways, told apart by `context`.
    static std::string textIn(const std::string& context, const std::string& source);

    /// Where a language's catalogue sits under a locale folder (".../tr/LC_MESSAGES/numzo.mo").
    static std::string catalogueFile(const std::string& localeDir, const std::string& language);
    /// The languages with a catalogue in `localeDir`, the source language first.
    static std::vector<std::string> available(const std::string& localeDir);
};

/// The translation of a shown text; the name xgettext looks for.
inline std::string tr(const std::string& source) { return Translator::text(source); }
inline std::string trn(const std::string& singular, const std::string& plural, unsigned long n) {
    return Translator::plural(singular, plural, n);
}
/// Marks a text kept in a table for translation where it is shown with tr(); returns it unchanged.
constexpr const char* trLater(const char* source) { return source; }
/// A counted text kept in a table: its two Turkish forms, shown with trn().
struct PluralText {
    const char* singular;
    const char* plural;
};
constexpr PluralText trnLater(const char* singular, const char* plural) { return {singular, plural}; }

/// `pattern` with each "{i}" replaced by `values[i]`, so each language orders its own words.
std::string fill(const std::string& pattern, std::initializer_list<std::string> values);

} // namespace eng
