/*
 * Turns a mistake count into one to three stars through falling thresholds.
 */
#include "kit/StarsByMistakes.h"

int StarsByMistakes::stars(int mistakes) {
    if (mistakes <= 0)
        return 3;
    if (mistakes <= 2)
        return 2;
    return 1;
}
