// Random war-game runs through the binary with a small child's timing. The suite plays a few;
// NUMZO_WAR_FUZZ_RUNS=200 (and NUMZO_WAR_FUZZ_SEED for the first seed) plays the long form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "support/WarFuzz.h"

namespace {

// An unset and an empty variable both give the fallback. Text without a leading number becomes 0
// through atoi, not the fallback.
int fromEnvironment(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

TEST(WarFuzzTest, RandomRunsMeetNoFrozenEnemyNoLostShotAndNoUndeservedThreeStars) {
    const int runs = fromEnvironment("NUMZO_WAR_FUZZ_RUNS", 2);
    const unsigned first = static_cast<unsigned>(fromEnvironment("NUMZO_WAR_FUZZ_SEED", 1));
    int won = 0, lost = 0, threeStars = 0, wrong = 0, ignored = 0, attacks = 0, faulty = 0;
    // Seeds are consecutive: a first seed of 5 with 2 runs plays 5 and 6. A reported seed can be
    // replayed by passing it as the first one.
    for (unsigned seed = first; seed < first + static_cast<unsigned>(runs); ++seed) {
        const WarFuzzRun r = WarFuzz::play(seed);
        // ADD_FAILURE records the fault without leaving the loop, so the remaining seeds and the
        // summary still follow.
        for (const std::string& f : r.faults) ADD_FAILURE() << "seed " << seed << " (" << r.operation << "): " << f;
        won += r.won;
        lost += r.lost;
        threeStars += r.stars == 3;
        wrong += r.wrong;
        ignored += r.tapsIgnored;
        attacks += r.attacks;
        faulty += !r.faults.empty();
    }
    std::cout << runs << " runs: " << won << " won (" << threeStars << " with three stars), " << lost << " lost; "
              << wrong << " wrong answers, " << attacks << " enemy attacks, " << ignored
              << " taps while an answer was shown; " << faulty << " runs with a fault\n";
    // A run counted as neither won nor lost leaves the sum short, such as 1 won and 0 lost out of
    // 2.
    EXPECT_EQ(won + lost, runs) << "every run ends";
    // The total over the whole batch is checked, so a single run may have none.
    EXPECT_GT(ignored, 0) << "the runs tap inside the answer moment too";
}

} // namespace
