// The lookup of a game's level table: rows in rising order of `fromLevel`, each holding from its
// own level until the next row's. Levels before the first row read the first one, so a level
// number that never went through the level map still finds a row.
#pragma once
#include <cstddef>

class LevelRows {
public:
    template <class Row, std::size_t N>
    static constexpr const Row& at(const Row (&rows)[N], int level) {
        const Row* found = &rows[0];
        for (const Row& row : rows) {
            if (row.fromLevel > level) break;
            found = &row;
        }
        return *found;
    }

    /// Starts at level 1 and rises strictly: a row that repeats or goes back would never be read.
    template <class Row, std::size_t N>
    static constexpr bool ordered(const Row (&rows)[N]) {
        if (rows[0].fromLevel != 1) return false;
        for (std::size_t i = 1; i < N; ++i)
            if (rows[i].fromLevel <= rows[i - 1].fromLevel) return false;
        return true;
    }
};
