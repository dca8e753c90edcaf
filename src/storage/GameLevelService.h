// Repository of the stored level results.
#pragma once
#include <memory>
#include <vector>

#include "model/GameLevel.h"
#include "storage/BaseService.h"

class GameLevelService : public BaseService<GameLevel> {
public:
    GameLevelService();

    int Create(GameLevel& model) override;
    /// The rows that match `model`, in ascending Id. When `model.GameTypeId` is not None,
    /// only rows of that game kind and of `model.OperationTypeId` (None included); when
    /// `model.Level` is not 0, only rows of that level. Other fields play no part.
    std::vector<std::shared_ptr<GameLevel>> List(const GameLevel& model) override;
    /// The row with this Id, or nullptr.
    std::shared_ptr<GameLevel> Get(int Id) override;
    /// Not supported: throws NotImplementedError.
    bool Delete(int Id) override;
    /// Writes every field into the row with the record's Id; true even when no row matches.
    bool Update(const GameLevel& model) override;

    static const TableMapping<GameLevel>& Mapping();
};
