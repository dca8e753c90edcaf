// Repository of the user record: the game keeps one row and always works on the first.
#pragma once
#include <memory>
#include <vector>

#include "model/UserInfo.h"
#include "storage/BaseService.h"

class UserInfoService : public BaseService<UserInfo> {
public:
    /// Adds the AppRank column to a table from an older file; any failure of that (the
    /// column is there already, the table does not exist yet) is ignored.
    UserInfoService();

    int Create(UserInfo& model) override;
    /// Not supported: throws NotImplementedError.
    std::vector<std::shared_ptr<UserInfo>> List(const UserInfo& model) override;
    /// The first row of the table, or nullptr; `Id` is ignored.
    std::shared_ptr<UserInfo> Get(int Id) override;
    /// Not supported: throws NotImplementedError.
    bool Delete(int Id) override;
    /// Writes every field into the row with the record's Id; true even when no row matches.
    bool Update(const UserInfo& model) override;

    static const TableMapping<UserInfo>& Mapping();
};
