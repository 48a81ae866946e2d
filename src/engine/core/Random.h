// The one source of chance, seeded once when the `Runtime` starts. Main thread only: rules and workers are handed a
// function that draws, or a seed for a generator of their own.
#pragma once

namespace engine {

void seedRandom(unsigned seed);

/// Uniform from `low` to `high`, both included.
int randomInt(int low, int high);

/// A seed for another generator.
unsigned randomSeed();

}  // namespace engine
