// Every enumeration's values and names, both ways: the names are used as scene names,
// analytics event names and command-line words.
#include <gtest/gtest.h>

#include "model/EnumAnwersStatus.h"
#include "model/EnumArm.h"
#include "model/EnumGameType.h"
#include "model/EnumLevelButton.h"
#include "model/EnumObjectType.h"
#include "model/EnumOperationType.h"
#include "model/EnumSceneManager.h"

namespace {

// Checks that numbers and names convert into each other for each enumeration listed here. For a
// pair such as 3 and "BubbleGame", toString must give the name and parseEnum must lead from the
// name back to 3. The ASSERT ends the run before an empty optional could be dereferenced. Only
// listed pairs are compared, so a value added to an enumeration goes unchecked until it gets a
// pair here.
template <class E>
void expectNames(const std::vector<std::pair<int, std::string>>& expected) {
    for (const auto& [value, name] : expected) {
        EXPECT_EQ(toString(static_cast<E>(value)), name) << value;
        auto parsed = parseEnum<E>(name);
        ASSERT_TRUE(parsed.has_value()) << name;
        EXPECT_EQ(static_cast<int>(*parsed), value) << name;
    }
}

TEST(EnumNamesTest, ValuesAndNamesMatchBothWays) {
    expectNames<EnumGameType>({{0, "None"}, {1, "WarGame"}, {2, "EnglishNumberGame"}, {3, "BubbleGame"},
                               {4, "CollectGame"}, {5, "YesNoGame"}, {6, "MatchCountGame"}, {7, "PuzzleGame"},
                               {8, "BigOrSmallGame"}});
    expectNames<EnumOperationType>({{0, "None"}, {1, "Plus"}, {2, "Minus"}, {3, "Multiply"}, {4, "DividedBy"},
                                    {5, "Mixed"}, {6, "DividedByOperation"}, {7, "MixedAndBrackets"},
                                    {8, "Equation"}});
    expectNames<EnumSceneManager>({{0, "MainMenu"}, {1, "Level"}, {2, "WarGame"}, {3, "EnglishNumbers"},
                                   {4, "Bubble"}, {5, "Collect"}, {6, "YesNo"}, {7, "MatchCountGame"},
                                   {8, "PuzzleGame"}, {9, "BigOrSmallGame"}, {10, "Loading"}});
    // These number from 1, so a zeroed variable of such a type holds no named value.
    expectNames<EnumAnwersStatus>({{1, "CORRECT"}, {2, "WRONG"}});
    expectNames<EnumObjectType>({{1, "Operation"}, {2, "Number"}});
    expectNames<EnumArm>({{1, "LEFT"}, {2, "RIGHT"}});
    expectNames<EnumLevelButton>({{0, "Lock"}, {1, "Current"}, {2, "Old"}});
}

TEST(EnumNamesTest, UnknownValuesAndNames) {
    // A number without a name comes back as its digits, while a name without a value gives an
    // empty optional; neither direction falls back to a default entry.
    EXPECT_EQ(toString(static_cast<EnumGameType>(42)), "42");
    EXPECT_EQ(toString(static_cast<EnumArm>(0)), "0") << "the small enumerations have no 0";
    EXPECT_FALSE(parseEnum<EnumOperationType>("plus").has_value()) << "names are matched exactly";
    EXPECT_FALSE(parseEnum<EnumOperationType>("").has_value());
    // The space matters: only "MainMenu" is the scene's name.
    EXPECT_FALSE(parseEnum<EnumSceneManager>("Main Menu").has_value());
}

} // namespace
