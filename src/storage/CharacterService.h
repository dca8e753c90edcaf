// Repository of the Character table, which the game creates but never fills.
#pragma once
#include <memory>
#include <vector>

#include "model/Character.h"
#include "storage/BaseService.h"

class CharacterService : public BaseService<Character> {
public:
    CharacterService();

    /// Not supported: throws NotImplementedError.
    int Create(Character& model) override;
    /// Every row; `model` is ignored.
    std::vector<std::shared_ptr<Character>> List(const Character& model) override;
    /// The first row of the table, or nullptr; `Id` is ignored.
    std::shared_ptr<Character> Get(int Id) override;
    /// Not supported: throws NotImplementedError.
    bool Delete(int Id) override;
    /// Not supported: throws NotImplementedError.
    bool Update(const Character& model) override;

    static const TableMapping<Character>& Mapping();
};
