// The .mo layout: a magic number that also tells the byte order, the entry count, and two
// tables of (length, offset) pairs, for the source texts and their translations.
#include "engine/i18n/MoCatalog.h"

#include <cstdint>

#include "engine/Log.h"
#include "engine/platform/PlainFile.h"

namespace eng {

namespace {

constexpr std::uint32_t kMagic = 0x950412deu;
constexpr std::uint32_t kMagicSwapped = 0xde120495u;

class Bytes {
public:
    Bytes(const std::string& b, bool swapped) : b_(b), swapped_(swapped) {}

    bool word(std::size_t at, std::uint32_t& out) const {
        if (at > b_.size() || b_.size() - at < 4) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(b_.data() + at);
        out = swapped_ ? (std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3])
                       : (std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]);
        return true;
    }
    // The `index`th string of the table at `table`.
    bool text(std::uint32_t table, std::uint32_t index, std::string& out) const {
        std::uint32_t length = 0, offset = 0;
        const std::size_t at = std::size_t(table) + std::size_t(index) * 8;
        if (!word(at, length) || !word(at + 4, offset)) return false;
        if (offset > b_.size() || b_.size() - offset < length) return false;
        out.assign(b_, offset, length);
        return true;
    }

private:
    const std::string& b_;
    bool swapped_;
};

std::vector<std::string> splitNul(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = s.find('\0', from);
        parts.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

} // namespace

bool MoCatalog::load(const std::string& path) {
    std::string bytes;
    const PlainFile::Read r = PlainFile::read(path, bytes, kMaxBytes);
    if (r != PlainFile::Read::Ok) {
        entries_.clear();
        Log::error("Translations '" + path + "' not read: " + PlainFile::describe(r));
        return false;
    }
    if (!parse(bytes)) {
        Log::error("Translations '" + path + "' are not a catalogue; texts stay untranslated");
        return false;
    }
    return true;
}

bool MoCatalog::parse(const std::string& bytes) {
    entries_.clear();
    header_.clear();
    plural_ = PluralRule();
    std::uint32_t magic = 0;
    if (!Bytes(bytes, false).word(0, magic) || (magic != kMagic && magic != kMagicSwapped)) return false;
    const Bytes in(bytes, magic == kMagicSwapped);
    std::uint32_t revision = 0, count = 0, sources = 0, translations = 0;
    if (!in.word(4, revision) || !in.word(8, count) || !in.word(12, sources) || !in.word(16, translations))
        return false;
    // Major revisions other than 0 and 1 are a layout this reader does not know.
    if ((revision >> 16) > 1) return false;
    if (std::size_t(count) * 8 > bytes.size()) return false;
    std::unordered_map<std::string, std::vector<std::string>> read;
    read.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string source, translation;
        if (!in.text(sources, i, source) || !in.text(translations, i, translation)) return false;
        if (source.empty()) {
            header_ = translation;
            continue;
        }
        // A plural entry's source is "singular\0plural"; its key is the singular.
        const std::size_t nul = source.find('\0');
        if (nul != std::string::npos) source.resize(nul);
        read[source] = splitNul(translation);
    }
    entries_ = std::move(read);
    const std::string forms = header("Plural-Forms");
    if (!forms.empty() && !plural_.parse(forms))
        Log::error("Translations: plural rule '" + forms + "' not understood; one and many used");
    return true;
}

const std::string* MoCatalog::find(const std::string& source) const {
    const auto it = entries_.find(source);
    if (it == entries_.end() || it->second.empty() || it->second.front().empty()) return nullptr;
    return &it->second.front();
}

const std::string* MoCatalog::findPlural(const std::string& singular, unsigned long n) const {
    const auto it = entries_.find(singular);
    if (it == entries_.end()) return nullptr;
    const std::size_t i = plural_.index(n);
    if (i >= it->second.size() || it->second[i].empty()) return nullptr;
    return &it->second[i];
}

const std::string* MoCatalog::findIn(const std::string& context, const std::string& source) const {
    return find(context + '\x04' + source);
}

std::string MoCatalog::header(const std::string& name) const {
    std::size_t from = 0;
    while (from < header_.size()) {
        std::size_t end = header_.find('\n', from);
        if (end == std::string::npos) end = header_.size();
        const std::string line = header_.substr(from, end - from);
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 && line[name.size()] == ':') {
            std::size_t v = name.size() + 1;
            while (v < line.size() && line[v] == ' ') ++v;
            return line.substr(v);
        }
        from = end + 1;
    }
    return {};
}

} // namespace eng
