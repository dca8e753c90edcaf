// The names and columns of the save file's tables, as stored files have them.
#include "storage/SaveTables.h"

#include "storage/TableDefinition.h"

namespace {
using Type = TableDefinition::ColumnType;
} // namespace

const TableDefinition& SaveTables::UserInfo() {
    static const TableDefinition table("UserInfo",
                                       {{"Gold", Type::Integer},
                                        {"TotalScore", Type::Integer},
                                        {"UserName", Type::Text},
                                        {"SoundVolume", Type::Float},
                                        {"MusicVolume", Type::Float},
                                        {"AppRank", Type::Integer}},
                                       true);
    return table;
}

const TableDefinition& SaveTables::GameLevel() {
    static const TableDefinition table("GameLevel",
                                       {{"OperationTypeId", Type::Integer},
                                        {"GameTypeId", Type::Integer},
                                        {"StarCount", Type::Integer},
                                        {"Level", Type::Integer},
                                        {"BestScore", Type::Integer}},
                                       true);
    return table;
}

const TableDefinition& SaveTables::Character() {
    static const TableDefinition table("Character", {{"GUID", Type::Integer}}, true);
    return table;
}

const TableDefinition& SaveTables::BoughtLevel() {
    static const TableDefinition table(
        "BoughtLevel", {{"OperationTypeId", Type::Integer}, {"GameTypeId", Type::Integer}, {"Level", Type::Integer}},
        true);
    return table;
}

const TableDefinition& SaveTables::AnswerLog() {
    static const TableDefinition table("AnswerLog",
                                       {{"At", Type::Integer},
                                        {"GameTypeId", Type::Integer},
                                        {"OperationTypeId", Type::Integer},
                                        {"Level", Type::Integer},
                                        {"Asked", Type::Text},
                                        {"Given", Type::Text},
                                        {"IsRight", Type::Integer},
                                        {"Millis", Type::Integer}},
                                       true);
    return table;
}

const TableDefinition& SaveTables::RunLog() {
    static const TableDefinition table("RunLog",
                                       {{"At", Type::Integer},
                                        {"GameTypeId", Type::Integer},
                                        {"OperationTypeId", Type::Integer},
                                        {"Level", Type::Integer},
                                        {"Stars", Type::Integer},
                                        {"Coins", Type::Integer},
                                        {"Score", Type::Integer},
                                        {"Mistakes", Type::Integer},
                                        {"Millis", Type::Integer}},
                                       true);
    return table;
}
