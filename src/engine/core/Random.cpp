/*
 * Draws every number from one generator, so the sequence depends on the seed and the order of
 * calls.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 generator;

}  // namespace

void seedRandom(unsigned seed) {
    generator.seed(seed);
}

int randomInt(int low, int high) {
    // `low` must not exceed `high`.
    return std::uniform_int_distribution(low, high)(generator);
}

unsigned randomSeed() {
    return static_cast<unsigned>(generator());
}

}  // namespace engine
