#include "model/GameCatalog.h"

#include <algorithm>
#include <utility>

namespace {
std::vector<GameCatalog::Game>& declared() {
    static std::vector<GameCatalog::Game> games;
    return games;
}

template <class E>
bool listed(E value) {
    for (const auto& e : enumNames(value).entries())
        if (e.value == value) return true;
    return false;
}

template <class E>
std::string nameIn(E value) {
    if (listed(value)) return enumNames(value).name(value);
    const std::string declaredName = GameCatalog::nameOf(value);
    return declaredName.empty() ? enumNames(value).name(value) : declaredName;
}
} // namespace

void GameCatalog::declare(std::vector<Game> games) { declared() = std::move(games); }

const std::vector<GameCatalog::Game>& GameCatalog::games() { return declared(); }

std::vector<GameType> GameCatalog::rows() {
    std::vector<const Game*> byId;
    for (const Game& g : declared()) byId.push_back(&g);
    std::stable_sort(byId.begin(), byId.end(), [](const Game* a, const Game* b) { return a->id < b->id; });
    std::vector<GameType> out;
    for (const Game* g : byId) out.insert(out.end(), g->rows.begin(), g->rows.end());
    return out;
}

std::string GameCatalog::nameOf(EnumGameType id) {
    for (const Game& g : declared())
        if (g.id == id) return g.name;
    return "";
}

std::string GameCatalog::nameOf(EnumSceneManager scene) {
    for (const Game& g : declared())
        if (g.scene == scene) return g.name;
    return "";
}

std::string toString(EnumGameType value) { return nameIn(value); }

std::string toString(EnumSceneManager value) { return nameIn(value); }
