// Repository of the levels bought with gold.
#pragma once
#include <memory>
#include <vector>

#include "model/BoughtLevel.h"
#include "storage/BaseService.h"

class BoughtLevelService : public BaseService<BoughtLevel> {
public:
    BoughtLevelService();

    int Create(BoughtLevel& model) override;
    /// The rows of `model`'s game kind and operation, in ascending Id; only those of
    /// `model.Level` when it is not 0.
    std::vector<std::shared_ptr<BoughtLevel>> List(const BoughtLevel& model) override;
    /// The row with this Id, or nullptr.
    std::shared_ptr<BoughtLevel> Get(int Id) override;
    /// Not supported: throws NotImplementedError (a purchase is never taken back).
    bool Delete(int Id) override;
    /// Not supported: throws NotImplementedError.
    bool Update(const BoughtLevel& model) override;

    static const TableMapping<BoughtLevel>& Mapping();
};
