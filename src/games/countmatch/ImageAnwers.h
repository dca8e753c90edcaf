// One picture kind of a count-match question and how many of it are shown; the same record
// also notes a wrong number already offered and at which option.
#pragma once
#include <string>

class ImageAnwers {
public:
    /// Pictures of this kind in the question area.
    int Count = 0;
    /// The wrong number last offered for this kind; in the list of used wrong numbers, that
    /// number itself.
    int QuestionAnwers = 0;
    /// The kind's place among the kinds drawn for the question; in the list of used wrong
    /// numbers, the option it was offered at.
    int Index = 0;
    /// The kind's picture by resource path ("Sprites/apple").
    std::string Img;

    void AddCount() { ++Count; }
};
