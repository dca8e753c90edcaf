// The game catalogue as a repository: the rows the games declared (GameCatalog), never stored.
#pragma once
#include <memory>
#include <vector>

#include "model/GameType.h"
#include "storage/BaseService.h"

class GameTypeService : public BaseService<GameType> {
public:
    GameTypeService();

    /// Hands the record to the generic insert; no GameType table is ever created, so
    /// this fails unless someone made one. Nothing in the game calls it.
    int Create(GameType& model) override;
    /// A new list of new records, the declared catalogue in its order; `model` is ignored.
    /// Changing a returned record never changes what later calls return.
    std::vector<std::shared_ptr<GameType>> List(const GameType& model) override;
    /// The first catalogue row whose OperationTypeId equals `Id`, or nullptr.
    std::shared_ptr<GameType> Get(int Id) override;
    /// Not supported: throws NotImplementedError.
    bool Delete(int Id) override;
    /// Not supported: throws NotImplementedError.
    bool Update(const GameType& model) override;

    /// The catalogue without a model, for callers that have none at hand.
    std::vector<std::shared_ptr<GameType>> List() { return List(GameType{}); }

    static const TableMapping<GameType>& Mapping();
};
