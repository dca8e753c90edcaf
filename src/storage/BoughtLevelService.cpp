// The BoughtLevel table and its repository.
#include "storage/BoughtLevelService.h"

#include "storage/NotImplementedError.h"
#include "storage/SaveTables.h"

namespace {
void bindBought(SqliteStatement& s, const BoughtLevel& b) {
    s.bind(1, static_cast<int>(b.OperationTypeId)).bind(2, static_cast<int>(b.GameTypeId)).bind(3, b.Level);
}

BoughtLevel readBought(const SqliteStatement& row) {
    BoughtLevel b;
    b.Id = row.columnInt(0);
    b.OperationTypeId = static_cast<EnumOperationType>(row.columnInt(1));
    b.GameTypeId = static_cast<EnumGameType>(row.columnInt(2));
    b.Level = row.columnInt(3);
    return b;
}
} // namespace

const TableMapping<BoughtLevel>& BoughtLevelService::Mapping() {
    static const TableMapping<BoughtLevel> mapping{SaveTables::BoughtLevel(), &bindBought, &readBought, &BoughtLevel::Id};
    return mapping;
}

BoughtLevelService::BoughtLevelService() : BaseService(Mapping()) {}

int BoughtLevelService::Create(BoughtLevel& model) { return Insert(model); }

std::vector<std::shared_ptr<BoughtLevel>> BoughtLevelService::List(const BoughtLevel& model) {
    const int game = static_cast<int>(model.GameTypeId);
    const int operation = static_cast<int>(model.OperationTypeId);
    if (model.Level != 0)
        return Select("WHERE \"OperationTypeId\" = ? AND \"GameTypeId\" = ? AND \"Level\" = ?",
                      {operation, game, model.Level});
    return Select("WHERE \"OperationTypeId\" = ? AND \"GameTypeId\" = ?", {operation, game});
}

std::shared_ptr<BoughtLevel> BoughtLevelService::Get(int Id) {
    auto rows = Select("WHERE \"Id\" = ?", {Id}, 1);
    return rows.empty() ? nullptr : rows.front();
}

bool BoughtLevelService::Delete(int) { throw NotImplementedError("BoughtLevelService.Delete"); }

bool BoughtLevelService::Update(const BoughtLevel&) { throw NotImplementedError("BoughtLevelService.Update"); }
