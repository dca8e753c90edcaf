// What each count-match level shows, for tuning: how many picture kinds and how many pictures a
// card holds. A row gives them at its first level; the number of pictures then grows with each
// level until the next row.
#pragma once

struct CountMatchLevel {
    /// The row holds from this level until the next row's.
    int fromLevel = 1;
    /// Picture kinds on a card; never more than there are pictures to show.
    int kinds = 1;
    /// A card shows from `fewestPictures` to `mostPictures` pictures on `fromLevel`.
    int fewestPictures = 2;
    int mostPictures = 6;
    /// Added to both ends for each level past `fromLevel`.
    int morePicturesPerLevel = 0;
};

class CountMatchLevels {
public:
    static const CountMatchLevel& at(int level);
    /// The fewest and the most pictures of a card on `level`.
    static int fewestPictures(int level);
    static int mostPictures(int level);
};
