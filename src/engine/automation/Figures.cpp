#include "engine/automation/Figures.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
#if defined(__GLIBC__)
    // What the program's own allocations take, beside what the allocator keeps from the system
    // for them: a gap that grows is memory freed but not given back, a growth of both is held.
    const struct mallinfo2 heap = mallinfo2();
    text = "heap-used-bytes " + std::to_string(heap.uordblks + heap.hblkhd) + " heap-held-bytes " +
           std::to_string(heap.arena + heap.hblkhd);
#endif
    for (const Figure& f : figures()) {
        if (!text.empty()) text += ' ';
        text += f.name + ' ' + std::to_string(f.read ? f.read() : 0);
    }
    return text;
}

} // namespace eng
