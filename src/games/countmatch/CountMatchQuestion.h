// One count-match question drawn for a level: the kinds shown and how many of each, the
// pictures in the order they appear, and four options, exactly one of them true.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "games/countmatch/ImageAnwers.h"

class CountMatchQuestion {
public:
    /// What an option shows: a kind's picture and a number.
    struct Option {
        std::string Img;
        int number = 0;
    };

    /// Kinds of a level by the level table (CountMatchLevels), at least 1 and at most
    /// `kindsAvailable`.
    static int Kinds(int level, int kindsAvailable);
    /// The number of pictures of a level lies in [first, second): the level table's fewest up
    /// to its most, the end kept within 1 to 20.
    static std::pair<int, int> PictureRange(int level);
    /// The numbers a wrong option for a kind shown `count` times is drawn from, [first, second);
    /// the count itself is among them and is never taken.
    static std::pair<int, int> WrongRange(int count);

    /// Draws a question for `level` from the picture kinds `sprites` (at least one). Every
    /// draw goes through the engine's random source.
    static CountMatchQuestion Draw(int level, std::vector<std::string> sprites);

    /// The kinds that appear, with their counts, in the order they were drawn.
    std::vector<ImageAnwers> imageAnwers;
    /// The wrong numbers offered (`Index` the option, `QuestionAnwers` the number).
    std::vector<ImageAnwers> questionDtos;
    /// The picture of each picture shown, in order.
    std::vector<std::string> pictures;
    std::array<Option, 4> options{};
    /// The option (0 to 3) that is true.
    int right = 0;
};
