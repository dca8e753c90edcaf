/* Preloaded into the game for instruction counts: each frame reads the clock twice (its frame
   time and its pacing), so every read moves it on by half a 60th of a second and no frame waits.
   The game then plays the same frames, with the same game time, however slowly it runs. */
#include <stdint.h>

static uint64_t now = 1000000000u;

uint64_t SDL_GetPerformanceFrequency(void) { return 1200000u; }

uint64_t SDL_GetPerformanceCounter(void) {
    now += 10000u;
    return now;
}

void SDL_Delay(uint32_t ms) { (void)ms; }
