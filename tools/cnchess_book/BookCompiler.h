// Turns lines of play into the records of an opening book.
#pragma once

#include <istream>
#include <vector>

#include "games/nqcnchess/rules/OpeningBook.h"

namespace nqcnchess {

/// A line is a weight and then moves from the start position; "#" begins a comment. A move weighs as much as all the
/// lines that play it, and one that ends in "?" is answered but never played. Throws `std::runtime_error`, naming the
/// line, at a move that cannot be played.
std::vector<BookRecord> compileBook(std::istream& lines);

}  // namespace nqcnchess
