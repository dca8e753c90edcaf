// The game's scenes on a headless engine, with helpers to seed stored results and gold and to
// read labels; resets the menus' shared state around every test.
#pragma once
#include <string>
#include <vector>

#include "model/EnumGameType.h"
#include "model/EnumOperationType.h"
#include "model/EnumSceneManager.h"
#include "support/GameFixture.h"

class MenuFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Stores a result row for each of `levels` of one game and operation.
    static void storeLevels(EnumGameType game, EnumOperationType op, const std::vector<int>& levels, int stars = 3);
    static void storeLevelRange(EnumGameType game, EnumOperationType op, int first, int last, int stars = 3);
    /// Sets the stored gold (creating the user row when there is none).
    static void setGold(int gold);
    static int storedGold();
    /// Makes the catalogue row of (scene, operation) the current game type.
    static void choose(EnumSceneManager scene, EnumOperationType op);
    /// Opens level `level` of the first catalogue row of game scene `scene` (a new, unsaved
    /// level record) and runs its first frames.
    void enterGame(EnumSceneManager scene, int level = 1);

    /// A grown-up at the open parent gate: holds its button three seconds and types the product
    /// asked, without the check yet; false (a test failure) when the gate is not there.
    bool holdAndTypeTheGrownUpAnswer();

    /// The text of the label on the object so named (fails the test when absent).
    std::string text(const std::string& name) const;
    /// Every store-page address opened during the test.
    std::vector<std::string> openedUrls;
};
