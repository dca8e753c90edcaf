// One transaction per purchase.
#include "storage/LevelPurchase.h"

#include <algorithm>
#include <stdexcept>

#include "model/Saturating.h"
#include "storage/BoughtLevelService.h"
#include "storage/DatabaseFile.h"
#include "storage/UserInfoService.h"

namespace {
BoughtLevel query(const GameType& type, int level) {
    BoughtLevel q;
    q.GameTypeId = type.GameTypeId;
    q.OperationTypeId = type.OperationTypeId;
    q.Level = level;
    return q;
}

/// Inside the open transaction: false when the gold is short.
std::optional<int> pay(const GameType& type, int level, int price) {
    UserInfoService users;
    auto user = users.Get(0);
    if (!user) throw std::runtime_error("no user row to take the gold from");
    if (user->Gold < price) return std::nullopt;
    user->Gold = Saturating::add(user->Gold, -price);
    users.Update(*user);
    BoughtLevelService bought;
    BoughtLevel row = query(type, level);
    if (bought.List(row).empty()) bought.Create(row);
    return user->Gold;
}
} // namespace

std::optional<int> LevelPurchase::Buy(const GameType& type, int level, int price) {
    BoughtLevelService().CreateDB();
    SqliteDatabase& db = DatabaseFile::Open();
    db.exec("BEGIN IMMEDIATE");
    try {
        const std::optional<int> left = pay(type, level, std::max(0, price));
        db.exec(left ? "COMMIT" : "ROLLBACK");
        return left;
    } catch (...) {
        try {
            db.exec("ROLLBACK");
        } catch (const std::exception&) {
            // SQLite rolled back by itself already.
        }
        throw;
    }
}

std::vector<int> LevelPurchase::Bought(const GameType& type) {
    BoughtLevelService bought;
    bought.CreateDB();
    std::vector<int> levels;
    for (const auto& row : bought.List(query(type, 0))) levels.push_back(row->Level);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}
