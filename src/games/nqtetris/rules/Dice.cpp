/*
 * Turns the caller's dice into shuffled orders and colours.
 */
#include "games/nqtetris/rules/Dice.h"

#include <numeric>

#include "games/nqtetris/rules/Grid.h"

namespace nqtetris {

std::vector<int> shuffledNumbers(int count, const Dice& dice) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    // The swap may pick i itself, which keeps all orders equally likely when the dice draw evenly.
    for (int i = 1; i < count; ++i) std::swap(numbers[i], numbers[dice(0, i)]);
    return numbers;
}

int randomColorIndex(const Dice& dice) {
    return dice(0, kColorCount - 1);
}

}  // namespace nqtetris
