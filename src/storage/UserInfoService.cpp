// The UserInfo table and its repository.
#include "storage/UserInfoService.h"

#include <exception>

#include "storage/NotImplementedError.h"
#include "storage/SaveTables.h"

namespace {
void bindUser(SqliteStatement& s, const UserInfo& u) {
    s.bind(1, u.Gold).bind(2, u.TotalScore).bind(3, u.UserName);
    s.bind(4, static_cast<double>(u.SoundVolume)).bind(5, static_cast<double>(u.MusicVolume)).bind(6, u.AppRank);
}

UserInfo readUser(const SqliteStatement& row) {
    UserInfo u;
    u.Id = row.columnInt(0);
    u.Gold = row.columnInt(1);
    u.TotalScore = row.columnInt(2);
    u.UserName = row.columnText(3);
    u.SoundVolume = static_cast<float>(row.columnDouble(4));
    u.MusicVolume = static_cast<float>(row.columnDouble(5));
    u.AppRank = row.columnInt(6);
    return u;
}
} // namespace

const TableMapping<UserInfo>& UserInfoService::Mapping() {
    static const TableMapping<UserInfo> mapping{SaveTables::UserInfo(), &bindUser, &readUser, &UserInfo::Id};
    return mapping;
}

UserInfoService::UserInfoService() : BaseService(Mapping()) {
    try {
        SqliteDatabase& db = OpenConnection();
        // The connection lives for the whole run: a read first makes it see the tables as they
        // are now, should another program have changed them.
        db.exec("SELECT 1 FROM sqlite_master LIMIT 1");
        db.exec("ALTER TABLE userinfo ADD COLUMN AppRank int; ");
    } catch (const std::exception&) {
        // Expected whenever the column exists or the table is not made yet.
    }
}

int UserInfoService::Create(UserInfo& model) { return Insert(model); }

std::vector<std::shared_ptr<UserInfo>> UserInfoService::List(const UserInfo&) {
    throw NotImplementedError("UserInfoService.List");
}

std::shared_ptr<UserInfo> UserInfoService::Get(int) {
    auto rows = Select("", {}, 1);
    return rows.empty() ? nullptr : rows.front();
}

bool UserInfoService::Delete(int) { throw NotImplementedError("UserInfoService.Delete"); }

bool UserInfoService::Update(const UserInfo& model) {
    UpdateRow(model);
    return true;
}
