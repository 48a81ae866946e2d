/*
 * Turns text lines, each a weight followed by moves from the start position, into the records of
 * an opening book. addLine() replays a line and hands its moves to addReply(), which sums the
 * weights by position and move; compileBook() then flattens the sums. A malformed line throws, so
 * no partial book is returned.
 */
#include "cnchess_book/BookCompiler.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "cnchess_book/Notation.h"

namespace nqcnchess {
namespace {

/// By lock and move.
using Weights = std::map<std::uint32_t, std::map<Move, std::uint16_t>>;

void addReply(Weights& weights, const PositionStruct& position, Move move, std::uint16_t weight) {
    // A position that is in the book hides its mirror, so the replies to both are kept under one of them.
    const std::uint32_t lock = position.zobrist().lock1;
    // Whichever of the two positions came first keeps the replies, and a reply to the other is
    // mirrored to fit. A symmetric position has the same lock as its mirror, so its move stays as
    // it is.
    const auto mirror = weights.find(position.Mirror().zobrist().lock1);
    if (mirror != weights.end() && mirror->first != lock) {
        mirror->second[mirroredMove(move)] += weight;
    } else {
        weights[lock][move] += weight;
    }
}

void addLine(Weights& weights, const std::string& line) {
    std::istringstream words(line);
    std::uint16_t weight = 0;
    if (!(words >> weight)) throw std::runtime_error("no weight begins the line: " + line);

    PositionStruct position(readPosition(kStartPosition));
    for (std::string word; words >> word;) {
        // A move marked with '?' is played to reach the next position but is not recorded as a
        // reply. The flag counts as 1 in the length, which cuts off the mark.
        const bool isOnlyAnswered = word.ends_with('?');
        const Move move = parseMove(position, word.substr(0, word.size() - isOnlyAnswered));
        if (move == kNoMove) throw std::runtime_error(word.append(" cannot be played in the line: ").append(line));
        if (!isOnlyAnswered) addReply(weights, position, move, weight);
        position.MakeMove(move);
    }
}

}  // namespace

std::vector<BookRecord> compileBook(std::istream& lines) {
    Weights weights;
    // Skipping white space first drops blank lines and lets a '#' be indented.
    for (std::string line; std::getline(lines >> std::ws, line);) {
        if (!line.starts_with('#')) addLine(weights, line);
    }

    std::vector<BookRecord> records;
    // The maps iterate in ascending order, so the records come out sorted by lock, then by move.
    for (const auto& [lock, replies] : weights) {
        for (const auto& [move, weight] : replies) records.push_back({lock, static_cast<std::uint16_t>(move), weight});
    }
    return records;
}

}  // namespace nqcnchess
