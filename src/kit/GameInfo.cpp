#include "kit/GameInfo.h"

#include <algorithm>

GameCatalog::Game GameInfo::catalogue() const {
    GameCatalog::Game game{.id = id, .scene = scene, .name = name, .rows = {}};
    for (const Row& r : rows)
        game.rows.push_back({.Name = r.name,
                             .GameTypeId = id,
                             .OperationTypeId = r.operation,
                             .SceneId = scene,
                             .LevelMaxCount = r.levels});
    return game;
}

MenuPage GameInfo::menuPage() const {
    MenuPage out{.scene = scene,
                 .title = page.title,
                 .picture = page.picture,
                 .tint = page.tint,
                 .accent = page.accent,
                 .operations = {}};
    for (const Row& r : rows) out.operations.push_back(r.operation);
    std::sort(out.operations.begin(), out.operations.end());
    return out;
}
