// One compiled translation catalogue (a GNU .mo file), read whole and looked up by source text.
// Our own reader, so the desktop and the browser builds translate alike whatever their C
// library offers.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/i18n/PluralRule.h"

namespace eng {

class MoCatalog {
public:
    /// Reads a .mo file when it is a plain file; false (one log line) when it is missing,
    /// unreadable or not a catalogue, and the catalogue is then empty.
    bool load(const std::string& path);
    /// Reads a catalogue from its bytes; false when they are not one (any byte order, checked
    /// against its own size, so a cut or crafted file reads as empty and never out of bounds).
    bool parse(const std::string& bytes);

    /// The translation of `source`, or nullptr when it has none (or an empty one).
    const std::string* find(const std::string& source) const;
    /// The form of the plural entry `singular` for `n`, or nullptr when it has none.
    const std::string* findPlural(const std::string& singular, unsigned long n) const;
    /// The same with a context ("msgctxt"), for one source text that reads two ways.
    const std::string* findIn(const std::string& context, const std::string& source) const;

    std::size_t size() const { return entries_.size(); }
    /// A header field ("Language", "Plural-Forms"), empty when absent.
    std::string header(const std::string& name) const;

    /// Larger files are no catalogue of ours.
    static constexpr std::size_t kMaxBytes = 8u << 20;

private:
    // Source text (singular for plural entries, "context\x04text" with a context) to its forms.
    std::unordered_map<std::string, std::vector<std::string>> entries_;
    std::string header_;
    PluralRule plural_;
};

} // namespace eng
