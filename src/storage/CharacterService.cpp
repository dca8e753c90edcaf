// The Character table and its repository.
#include "storage/CharacterService.h"

#include "storage/NotImplementedError.h"
#include "storage/SaveTables.h"

namespace {
// Connects Character records to the generic repository: the mapping pairs the table definition
// with one function that binds a record and one that reads a row. Reading goes through Select,
// while the writing operations throw.
void bindCharacter(SqliteStatement& s, const Character& c) { s.bind(1, c.GUID); }

Character readCharacter(const SqliteStatement& row) {
    Character c;
    // Result columns count from 0 and start with Id, whereas bound parameters count from 1 and
    // leave Id out.
    c.Id = row.columnInt(0);
    c.GUID = row.columnInt(1);
    return c;
}
} // namespace

const TableMapping<Character>& CharacterService::Mapping() {
    static const TableMapping<Character> mapping{SaveTables::Character(), &bindCharacter, &readCharacter, &Character::Id};
    return mapping;
}

CharacterService::CharacterService() : BaseService(Mapping()) {}

int CharacterService::Create(Character&) { throw NotImplementedError("CharacterService.Create"); }

std::vector<std::shared_ptr<Character>> CharacterService::List(const Character&) { return Select(); }

std::shared_ptr<Character> CharacterService::Get(int) {
    // Select returns rows in ascending row identity, so the limit of 1 yields the lowest one.
    auto rows = Select("", {}, 1);
    return rows.empty() ? nullptr : rows.front();
}

bool CharacterService::Delete(int) { throw NotImplementedError("CharacterService.Delete"); }

bool CharacterService::Update(const Character&) { throw NotImplementedError("CharacterService.Update"); }
