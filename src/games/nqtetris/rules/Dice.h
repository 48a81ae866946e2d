// The rules' source of chance, which their caller supplies.
#pragma once

#include <functional>
#include <vector>

namespace nqtetris {

/// Draws evenly from `low` to `high`, both included.
using Dice = std::function<int(int low, int high)>;

/// The numbers from 0 to `count` - 1 in a random order.
std::vector<int> shuffledNumbers(int count, const Dice& dice);
int randomColorIndex(const Dice& dice);

}  // namespace nqtetris
