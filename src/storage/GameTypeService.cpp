// The catalogue rows, as the games declared them.
#include "storage/GameTypeService.h"

#include "model/GameCatalog.h"

std::vector<std::shared_ptr<GameType>> GameTypeService::List(const GameType&) {
    std::vector<std::shared_ptr<GameType>> out;
    for (const GameType& g : GameCatalog::rows()) out.push_back(std::make_shared<GameType>(g));
    return out;
}

// The Id is compared with the operation, not with a row position, and several rows share one
// operation. The value of Op::Plus gives the war-game "Toplama" row, never the YesNoGame one, and
// that of Op::None gives the EnglishNumberGame row.
std::shared_ptr<GameType> GameTypeService::Get(int Id) {
    // The loop keeps the temporary list alive while it runs, and the returned shared pointer keeps
    // its record alive after the list is gone.
    for (auto& g : List(GameType{}))
        if (static_cast<int>(g->OperationTypeId) == Id) return g;
    return nullptr;
}
