// A small recursive-descent reader of gettext's plural expressions: ?:, ||, &&, comparisons,
// + - * / %, unary !, parentheses, numbers and n. Catalogues are outside input, so depth and
// length are bounded and a division by zero gives 0 instead of a crash.
#include "engine/i18n/PluralRule.h"

#include <cctype>
#include <cstddef>

namespace eng {

struct PluralRule::Node {
    enum class Kind { Number, N, Not, Binary, Choice } kind = Kind::Number;
    unsigned long value = 0;
    std::string op;
    std::unique_ptr<Node> a, b, c;

    unsigned long eval(unsigned long n) const {
        switch (kind) {
        case Kind::Number: return value;
        case Kind::N: return n;
        case Kind::Not: return a->eval(n) == 0 ? 1 : 0;
        case Kind::Choice: return a->eval(n) != 0 ? b->eval(n) : c->eval(n);
        case Kind::Binary: break;
        }
        const unsigned long x = a->eval(n);
        if (op == "||") return (x != 0 || b->eval(n) != 0) ? 1 : 0;
        if (op == "&&") return (x != 0 && b->eval(n) != 0) ? 1 : 0;
        const unsigned long y = b->eval(n);
        if (op == "==") return x == y;
        if (op == "!=") return x != y;
        if (op == "<") return x < y;
        if (op == ">") return x > y;
        if (op == "<=") return x <= y;
        if (op == ">=") return x >= y;
        if (op == "+") return x + y;
        if (op == "-") return x - y;
        if (op == "*") return x * y;
        if (op == "/") return y == 0 ? 0 : x / y;
        if (op == "%") return y == 0 ? 0 : x % y;
        return 0;
    }
};

namespace {

using Node = PluralRule::Node;
using NodePtr = std::unique_ptr<Node>;

constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxLength = 1024;

class Reader {
public:
    explicit Reader(const std::string& text) : s_(text) {}

    NodePtr expression() {
        NodePtr e = choice(0);
        skip();
        return (e && pos_ == s_.size()) ? std::move(e) : nullptr;
    }

private:
    void skip() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    bool take(const char* token) {
        skip();
        const std::string t(token);
        if (s_.compare(pos_, t.size(), t) != 0) return false;
        // "<" must not take the first half of "<=", nor "!" of "!=", nor "=" alone.
        if (t.size() == 1 && pos_ + 1 < s_.size() && s_[pos_ + 1] == '=' && (t == "<" || t == ">" || t == "!"))
            return false;
        pos_ += t.size();
        return true;
    }
    static NodePtr binary(const std::string& op, NodePtr a, NodePtr b) {
        if (!a || !b) return nullptr;
        auto n = std::make_unique<Node>();
        n->kind = Node::Kind::Binary;
        n->op = op;
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }

    NodePtr choice(int depth) {
        if (depth > kMaxDepth) return nullptr;
        NodePtr cond = level(0, depth);
        if (!cond || !take("?")) return cond;
        NodePtr yes = choice(depth + 1);
        if (!yes || !take(":")) return nullptr;
        NodePtr no = choice(depth + 1);
        if (!no) return nullptr;
        auto n = std::make_unique<Node>();
        n->kind = Node::Kind::Choice;
        n->a = std::move(cond);
        n->b = std::move(yes);
        n->c = std::move(no);
        return n;
    }

    // Binary operators by binding, loosest first.
    NodePtr level(int which, int depth) {
        static const char* const kLevels[][4] = {
            {"||", nullptr}, {"&&", nullptr}, {"==", "!=", nullptr}, {"<=", ">=", "<", ">"},
            {"+", "-", nullptr}, {"*", "/", "%", nullptr},
        };
        constexpr int kCount = 6;
        if (which == kCount) return unary(depth);
        NodePtr left = level(which + 1, depth);
        for (;;) {
            if (!left) return nullptr;
            const char* found = nullptr;
            for (const char* op : kLevels[which]) {
                if (!op) break;
                if (take(op)) {
                    found = op;
                    break;
                }
            }
            if (!found) return left;
            left = binary(found, std::move(left), level(which + 1, depth));
        }
    }

    NodePtr unary(int depth) {
        if (depth > kMaxDepth) return nullptr;
        if (take("!")) {
            NodePtr inner = unary(depth + 1);
            if (!inner) return nullptr;
            auto n = std::make_unique<Node>();
            n->kind = Node::Kind::Not;
            n->a = std::move(inner);
            return n;
        }
        if (take("(")) {
            NodePtr inner = choice(depth + 1);
            return (inner && take(")")) ? std::move(inner) : nullptr;
        }
        skip();
        if (pos_ < s_.size() && s_[pos_] == 'n') {
            ++pos_;
            auto n = std::make_unique<Node>();
            n->kind = Node::Kind::N;
            return n;
        }
        if (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
            unsigned long v = 0;
            while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
                if (v > 100000000UL) return nullptr;
                v = v * 10 + static_cast<unsigned long>(s_[pos_++] - '0');
            }
            auto n = std::make_unique<Node>();
            n->value = v;
            return n;
        }
        return nullptr;
    }

    const std::string& s_;
    std::size_t pos_ = 0;
};

// The text after "key=" up to the next ';' (or the end).
bool field(const std::string& text, const std::string& key, std::string& value) {
    const std::size_t at = text.find(key + "=");
    if (at == std::string::npos) return false;
    const std::size_t from = at + key.size() + 1;
    const std::size_t to = text.find(';', from);
    value = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
    return true;
}

} // namespace

PluralRule::PluralRule() { parse("nplurals=2; plural=(n != 1);"); }
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

bool PluralRule::parse(const std::string& pluralForms) {
    if (pluralForms.size() > kMaxLength) return false;
    std::string count, expr;
    if (!field(pluralForms, "nplurals", count) || !field(pluralForms, "plural", expr)) return false;
    unsigned long forms = 0;
    for (char c : count) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        forms = forms * 10 + static_cast<unsigned long>(c - '0');
        if (forms > 16) return false;
    }
    if (forms == 0) return false;
    NodePtr root = Reader(expr).expression();
    if (!root) return false;
    forms_ = forms;
    root_ = std::move(root);
    return true;
}

unsigned long PluralRule::index(unsigned long n) const {
    const unsigned long i = root_ ? root_->eval(n) : (n != 1 ? 1 : 0);
    return i < forms_ ? i : forms_ - 1;
}

} // namespace eng
