// The game catalogue as a repository: the rows the games declared (GameCatalog), never stored.
#pragma once
#include <memory>
#include <vector>

#include "model/GameType.h"

class GameTypeService {
public:
    /// A new list of new records, the declared catalogue in its order; `model` is ignored.
    /// Changing a returned record never changes what later calls return.
    std::vector<std::shared_ptr<GameType>> List(const GameType& model);
    /// The first catalogue row whose OperationTypeId equals `Id`, or nullptr.
    std::shared_ptr<GameType> Get(int Id);

    /// The catalogue without a model, for callers that have none at hand.
    std::vector<std::shared_ptr<GameType>> List() { return List(GameType{}); }
};
