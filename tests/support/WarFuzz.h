// Random war-game runs through the game binary, with a small child's timing: taps that come
// fast, inside the answer moment and around the ends of the figures' motions, right and wrong.
// Each run watches the screen and reports what a child would have met: an enemy frozen in its
// attack, an answer that fired no shot, three stars after a wrong answer.
#pragma once
#include <string>
#include <vector>

struct WarFuzzRun {
    unsigned seed = 0;
    std::string operation;
    bool won = false;
    bool lost = false;
    int stars = -1;
    /// Answers the game took (taps while an answer was shown do not count) and the hits the hero took.
    int right = 0, wrong = 0, hits = 0;
    int tapsIgnored = 0;
    /// Enemy attacks begun; enemies gone in the middle of an attack (whose asked-for next
    /// attack went with them), and gone in the very frame a wrong answer asked one to attack.
    int attacks = 0, fellMidAttack = 0, fellWhenAsked = 0;
    /// What went wrong, one line each; empty for a sound run.
    std::vector<std::string> faults;
};

class WarFuzz {
public:
    /// Plays one run of level 1 of a random operation, seeded `seed` (the game's and the taps'
    /// randomness), in a fresh data folder.
    static WarFuzzRun play(unsigned seed);
};
