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
    /// Every figure read now, as "name value" pairs in the order first published, one blank
    /// between words; empty when none is published.
    static std::string line();
};

} // namespace eng
