#include "engine/automation/Figures.h"

#include <utility>
#include <vector>

namespace eng {
namespace {
struct Figure {
    std::string name;
    std::function<long long()> read;
};

std::vector<Figure>& figures() {
    static std::vector<Figure> all;
    return all;
}
} // namespace

void Figures::publish(const std::string& name, std::function<long long()> read) {
    for (Figure& f : figures())
        if (f.name == name) {
            f.read = std::move(read);
            return;
        }
    figures().push_back({name, std::move(read)});
}

std::string Figures::line() {
    std::string text;
    for (const Figure& f : figures()) {
        if (!text.empty()) text += ' ';
        text += f.name + ' ' + std::to_string(f.read ? f.read() : 0);
    }
    return text;
}

} // namespace eng
