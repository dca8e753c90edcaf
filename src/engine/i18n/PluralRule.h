// The plural rule of a translation catalogue: the C expression of its "Plural-Forms" header
// ("nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : ...);"), read once and evaluated per count.
#pragma once
#include <memory>
#include <string>

namespace eng {

class PluralRule {
public:
    /// Two forms, the first for one (the rule of most catalogues, and the one used when a
    /// header cannot be read).
    PluralRule();
    ~PluralRule();
    PluralRule(PluralRule&&) noexcept;
    PluralRule& operator=(PluralRule&&) noexcept;

    /// Reads a header's "Plural-Forms" value. False, leaving the rule as it was, when the text
    /// is not a rule this reader understands (the whole C subset gettext allows is understood).
    bool parse(const std::string& pluralForms);

    /// Which form to use for `n`, always below forms().
    unsigned long index(unsigned long n) const;
    unsigned long forms() const { return forms_; }

    struct Node;

private:
    unsigned long forms_ = 2;
    std::unique_ptr<Node> root_;
};

} // namespace eng
