// Reading the war game's screen from a dump, as a child reads it: the question on the card (a
// line of text or the three pieces of the division layout) and the four answers.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct WarScreen {
    std::string question;
    std::vector<std::string> options;
    bool division = false;

    /// The question shown in `dump`, or nothing when the war game shows none (loading, a card
    /// left empty, an answer missing).
    static std::optional<WarScreen> read(const nlohmann::json& dump);
};
