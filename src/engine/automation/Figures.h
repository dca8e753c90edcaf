// Figures the game's parts report about themselves, read when a script's `figures` line asks:
// what a long run watches beside the process's memory (how much a cache holds, say).
#pragma once
#include <functional>
#include <string>

namespace eng {

class Figures {
public:
    /// Reports what `read` returns under `name` from now on; publishing a name again replaces
    /// its reader. Names are one word.
    static void publish(const std::string& name, std::function<long long()> read);
    /// Every figure read now, as "name value" pairs, one blank between words: first, where the
    /// C library tells them, the heap's bytes in use and held from the system
    /// (heap-used-bytes, heap-held-bytes), then the published ones in the order first published.
    static std::string line();
};

} // namespace eng
