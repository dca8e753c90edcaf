// The star rule of the counting games that end after a set number of right answers: the fewer
// mistakes in the run, the more stars.
#pragma once

class StarsByMistakes {
public:
    /// 3 stars for no mistake, 2 for one or two, 1 for more. Negative counts read as none.
    static int stars(int mistakes);
};
