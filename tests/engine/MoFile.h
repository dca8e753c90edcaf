// Test helper: the bytes of a compiled catalogue (.mo) as msgfmt writes them, without the
// optional hash table.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace MoFile {

struct Entry {
    std::string source;
    std::string translation;
};

inline std::string moFile(std::vector<Entry> entries, bool bigEndian = false) {
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.source < b.source; });
    std::string out;
    auto word = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? (3 - i) * 8 : i * 8;
            out.push_back(static_cast<char>((v >> shift) & 0xff));
        }
    };
    const auto n = static_cast<std::uint32_t>(entries.size());
    const std::uint32_t sources = 28, translations = sources + 8 * n;
    std::uint32_t at = translations + 8 * n;
    word(0x950412de);
    word(0);
    word(n);
    word(sources);
    word(translations);
    word(0);
    word(0);
    std::string strings;
    for (bool translated : {false, true})
        for (const Entry& e : entries) {
            const std::string& s = translated ? e.translation : e.source;
            word(static_cast<std::uint32_t>(s.size()));
            word(at);
            strings += s;
            strings.push_back('\0');
            at += static_cast<std::uint32_t>(s.size()) + 1;
        }
    return out + strings;
}

} // namespace MoFile
