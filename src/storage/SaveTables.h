// The tables of the save file "Numzo.db": each one's name and its columns in record order. The
// repositories and the record write through these, and the file's check and its salvage read
// them, so that opening the file needs none of the repositories that use it.
#pragma once

class TableDefinition;

class SaveTables {
public:
    static const TableDefinition& UserInfo();
    static const TableDefinition& GameLevel();
    static const TableDefinition& Character();
    static const TableDefinition& BoughtLevel();
    /// The record a parent reads back (RecordLog): one row per answer, one per finished run.
    static const TableDefinition& AnswerLog();
    static const TableDefinition& RunLog();
};
