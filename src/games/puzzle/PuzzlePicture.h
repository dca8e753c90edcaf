// One picture of the puzzle: its resource path and the word the child sees once it is placed.
#pragma once
#include <string>

struct PuzzlePicture {
    std::string sprite;
    std::string word;
};
