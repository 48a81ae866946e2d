// Damages the values of a store that every game has saved to, hands them to the code that reads them, and plays on from
// each saved game that is still offered, by the rules that its screen goes by. Entering the screens would take a second
// an input.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <span>
#include <string_view>

#include "drive/Tour.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/io/TemporaryFolder.h"
#include "games/nqcnchess/data/GameData.h"
#include "games/nqcnchess/rules/PuzzleTable.h"
#include "games/nqcnchess/rules/Search.h"
#include "games/nqcnchess/rules/Verdict.h"
#include "games/nqgomoku/data/GameData.h"
#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/rules/Referee.h"
#include "games/nqludo/data/GameData.h"
#include "games/nqludo/rules/ComputerChoice.h"
#include "games/nqludo/rules/Referee.h"
#include "games/nqreversi/data/GameData.h"
#include "games/nqsudoku/data/GameData.h"
#include "games/nqsudoku/data/LevelData.h"
#include "games/nqsudoku/rules/Scoring.h"
#include "games/nqtetris/data/GameData.h"
#include "games/nqtetris/rules/Well.h"
#include "promo/NqConfigManager.h"
#include "promo/NqDialogAdManager.h"
#include "promo/NqInterstitialManager.h"
#include "shared/NqSoundEngine.h"
#include "shared/NqTools.h"
#include "shell/BoardPlayerData.h"

using namespace engine;

namespace {

constexpr std::array kAwkwardNumbers{0, 1, -1, 2, -2, 3, 4, 5, 6, 7, 9, 10, 11, 17, 57, 81, 255, 500, INT_MAX, INT_MIN};

/// The fuzzer's input, which reads as zeros once it is used up.
class Choices {
public:
    explicit Choices(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool isEmpty() const { return bytes_.empty(); }
    std::size_t below(std::size_t limit) {
        std::size_t value = 0;
        for (std::size_t reach = 1; reach < limit && !isEmpty(); reach *= 256, bytes_ = bytes_.subspan(1)) {
            value = value * 256 + bytes_.front();
        }
        return value % limit;
    }
    int number() { return kAwkwardNumbers[below(kAwkwardNumbers.size())]; }

private:
    std::span<const std::uint8_t> bytes_;
};

/// Errors logged so far. Damage is logged, and that is as it should be.
int loggedErrors = 0;

/// `context` is a game, or more.
void require(bool holds, const char* what, std::string_view context) {
    if (holds) return;
    std::fprintf(stderr, "%s: %s\n", std::string(context).c_str(), what);
    std::abort();
}

/// A number drawn from the whole input, for what plays on to choose by.
std::uint32_t varietyOf(std::span<const std::uint8_t> bytes) {
    std::uint32_t hash = 2166136261u;
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
    return hash;
}

void put(const std::string& key, const StoredValue& value) {
    Store& store = *Store::getInstance();
    if (const auto* number = std::get_if<int>(&value)) store.setInt(key, *number);
    if (const auto* flag = std::get_if<bool>(&value)) store.setBool(key, *flag);
    if (const auto* text = std::get_if<std::string>(&value)) store.setString(key, *text);
    if (const auto* bytes = std::get_if<Bytes>(&value)) store.setBytes(key, *bytes);
}

template <class Sequence>
Sequence garbled(Sequence sequence, Choices& choices) {
    if (sequence.empty() || choices.below(4) == 0) {
        sequence.resize(choices.below(2 * sequence.size() + 8), '1');
    } else {
        const std::size_t at = choices.below(sequence.size());
        sequence[at] = choices.below(2) == 0 ? choices.number() : sequence[choices.below(sequence.size())];
    }
    return sequence;
}

StoredValue damaged(const StoredValue& value, Choices& choices) {
    const std::array<StoredValue, 4> anew{choices.number(), choices.below(2) == 0,
                                          NqTools::nqEncodeData(std::to_string(choices.number())), Bytes()};
    const std::size_t way = choices.below(8);
    if (way == 0) return anew[choices.below(anew.size())];
    if (const auto* bytes = std::get_if<Bytes>(&value)) return garbled(*bytes, choices);
    if (const auto* text = std::get_if<std::string>(&value); text && (way == 1 || text->size() > 16)) {
        return garbled(*text, choices);
    }
    return anew[value.index()];
}

/// Taps about the middle of the screen, where the boards are, and lets time pass.
void playALittle(Harness& harness, int taps) {
    for (int tap = 0; tap < taps && !isHallRunning(); ++tap) {
        harness.tap(Vec2{60.0f + tap * 37 % 630, 420.0f + tap * 53 % 520});
        harness.wait(0.2);
    }
}

/// The answer key's digit for the cell, as a hint finds it; 0 if there is none.
int hintFor(const nqsudoku::LevelData& level, nqsudoku::Cell cell) {
    for (int digit = 1; digit <= nqsudoku::kSide; ++digit) {
        if (level.isRighAnswer(cell, digit)) return digit;
    }
    return 0;
}

/// Places the right digit in every empty cell, as the play screen places each, and wins the level with the full board.
void fillAndWin(nqsudoku::LevelData& level) {
    for (int index = 0; index < nqsudoku::kCellCount; ++index) {
        const nqsudoku::Cell cell = nqsudoku::Cell::at(index);
        if (level.getNumberByPos(cell) != 0) continue;
        const int digit = hintFor(level, cell);
        require(digit != 0, "a cell that no digit fits", "sudoku");
        level.setNumberOnPos(cell, digit);
        require(level.getNumberByPos(cell) == digit, "a placed digit that the board does not keep", "sudoku");
        level.addScoreByNumber(digit);
    }
    level.setCurrentLevelResult(true);
}

/// What the store holds once every game was left unfinished, with what only longer play writes: coins earned, the sound
/// switched, a puzzle of sudoku won, and a game of tetris over and ranked.
StoredValues playedStore() {
    Harness harness;
    nqsudoku::LevelData::getInstance()->setCurrentLevelOf(nqsudoku::kEasy);
    fillAndWin(*nqsudoku::LevelData::getInstance());
    BoardPlayerData::getInstance()->addMoney(30);
    BoardPlayerData::getInstance()->saveBoardPlayerData();
    NqSoundEngine::setEffectEnable(false);
    nqtetris::GameData& tetris = *nqtetris::GameData::getInstance();
    tetris.setGameMode(nqtetris::GAME_MODE{});
    tetris.insertRankItem("Player", 1200);
    tetris.gameOverHandler();
    for (const Route& route : allRoutes()) {
        harness.restart();
        require(passLogo(harness) && enterGame(harness, route), "cannot enter", route.game);
        playALittle(harness, 50);
        require(leaveGame(harness, route), "cannot leave", route.game);
    }

    // Chinese chess continues each kind of game from a position in the store, though none of its screens writes one.
    Store::getInstance()->setString("cnchessasdgr24yhrej",
                                    "r1bakabnr/9/1cn4c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR r");
    Store::getInstance()->setString("cnchesssdg3tehetj",
                                    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b");
    nqcnchess::GameData::releaseInstance();
    const nqcnchess::GameData& chess = *nqcnchess::GameData::getInstance();
    require(chess.isGameUnfinished(false) && chess.isGameUnfinished(true), "keeps no position", "cnchess");
    return Store::getInstance()->getValues();
}

/// The keys in groups that differ only in their digits, so that a board of 230 keys is no likelier a target than a
/// level.
std::vector<std::vector<std::string>> families(const StoredValues& values) {
    std::map<std::string, std::vector<std::string>> byStem;
    for (const auto& [key, value] : values) {
        std::string stem = key;
        std::erase_if(stem, [](char character) { return character >= '0' && character <= '9'; });
        byStem[stem].push_back(key);
    }
    std::vector<std::vector<std::string>> groups;
    groups.reserve(byStem.size());
    for (auto& [stem, keys] : byStem) groups.push_back(std::move(keys));
    return groups;
}

/// A move of the first marble on turn that can move.
void playOn(const nqhalma::GameData& data, std::uint32_t /*variety*/) {
    if (!data.getHaveInCompleteGame()) return;
    nqhalma::Referee referee(data.getLevelData());
    const auto& cells = referee.getCurPlayer().cells;
    for (int marble = 0; marble < std::ssize(cells); ++marble) {
        const nqhalma::Destinations destinations = referee.getGrid().getChessReachablePath(cells[marble]);
        if (destinations.empty()) continue;
        referee.moveChess({marble, destinations.begin()->second});
        break;
    }
    referee.turnToNextPlayer();
}

/// Every roll of the seat on turn, as the computer would play it.
void playOn(const nqludo::GameData& data, std::uint32_t /*variety*/) {
    if (!data.getHaveInCompleteGame()) return;
    const nqludo::GameStates& game = data.getGameStates();
    const nqludo::GAME_COLOR seat = nqludo::currentSeat(game);
    for (int die = 1; die <= 6; ++die) {
        const nqludo::ComputerChoice choice(game, seat, die);
        const auto plane = nqludo::isCanLaunchPlane(data.getFlyNumber(), die)
                               ? choice.chooseLaunchOrFlyPlaneByComputer()
                               : choice.chooseFlyPlaneByComputer();
        if (plane) {
            nqludo::afterMove(game, {seat, *plane}, die);
        } else {
            nqludo::afterRoll(game, die);
        }
    }
}

/// The locked cells go back into the well, whose full rows then clear.
void playOn(const nqtetris::GameData& data, std::uint32_t /*variety*/) {
    nqtetris::Well well;
    well.addBlocks(data.getBoard());
    well.cleanUpFullRows();
}

/// Continues each saved game as its menu does. Its board shows digits only, each the answer key's, with a cell left to
/// fill. Then a wrong digit counts an error, a hint is taken, and the right digits fill the board; the level is lost at
/// the last error or else won. What the end of the level stores reads back as it was written.
void playOn(const nqsudoku::GameData& data, std::uint32_t /*variety*/) {
    using namespace nqsudoku;
    for (const GAME_MODE mode : kModes) {
        if (data.getUserSudokuDataByMode(mode).board.empty()) continue;
        LevelData& level = *LevelData::getInstance();
        level.setCurrentLevelOf(mode);
        level.loadUserSudokuData();

        std::optional<Cell> empty;
        for (int index = 0; index < kCellCount; ++index) {
            const Cell cell = Cell::at(index);
            const int digit = level.getNumberByPos(cell);
            require(digit >= 0 && digit <= kSide, "a cell that the board cannot show", "sudoku");
            require(digit == 0 || level.isRighAnswer(cell, digit), "a digit that the answer key refuses", "sudoku");
            if (digit == 0 && !empty) empty = cell;
        }
        require(empty.has_value(), "a saved game with no cell left to fill", "sudoku");

        level.addErroTimes(1);
        if (level.getErrorTimes() >= kErrorLimit) {
            level.setCurrentLevelResult(false);
        } else {
            GameData& records = *GameData::getInstance();
            if (records.getSudokuTipsToolCount() > 0) {
                records.reduceSudokuTipsTool(1);
                records.dataChanged();
                records.saveNecessaryData();
            }
            fillAndWin(level);
        }

        const int errors = loggedErrors;
        ModeRecord::read(mode);
        require(loggedErrors == errors, "a record that it cannot read back", "sudoku");
    }
}

/// The computer at its lowest level, with the opening book that the game gives it.
nqcnchess::Search::Result answerOf(const nqcnchess::PositionStruct& position, std::uint32_t variety) {
    static nqcnchess::Search search([] { return 0.0; });
    static const auto book = std::make_shared<const nqcnchess::OpeningBook>(Files::read("BOOK.DAT").value_or(""));
    return search.searchMain({.position = position, .level = 0, .seed = variety, .book = book});
}

/// Holds in every position of a game: each side has its king in its own fort, and no more pieces of a kind than it
/// began with, and the side to move cannot take the other's king.
void requireLawful(const nqcnchess::PositionStruct& position, std::string_view when) {
    using namespace nqcnchess;
    const std::string context = "cnchess, " + std::string(when);
    constexpr std::array kArmy{1, 2, 2, 2, 2, 2, 5};
    for (const Side side : {Red, Black}) {
        std::array<int, kKindCount> counts{};
        for (const Square point : kPoints) {
            const PieceCode code = position.pieceAt(point);
            if (code == kNoPiece || sideOf(code) != side) continue;
            ++counts[kindOf(code)];
            if (kindOf(code) == King)
                require(isInFort(point) && halfOf(point) == side, "a king out of its fort", context);
        }
        require(counts[King] == 1, "a side without one king", context);
        for (int kind = 0; kind < kKindCount; ++kind) {
            require(counts[kind] <= kArmy[kind], "more pieces of a kind than an army has", context);
        }
    }
    for (const Move capture : position.GenerateMoves(true)) {
        require(kindOf(position.pieceAt(destinationOf(capture))) != King, "a king that can be taken", context);
    }
}

/// Makes a move that the rules allow.
void makeMove(nqcnchess::PositionStruct& position, nqcnchess::Move move) {
    require(position.LegalMove(move) && position.MakeMove(move), "a move that the rules refuse", "cnchess");
    requireLawful(position, "after a move");
}

/// The side to move makes a move, chosen by `variety`, and unless that ends the game, the computer answers at its
/// lowest level.
void playFrom(const nqcnchess::Diagram& diagram, std::uint32_t variety) {
    using namespace nqcnchess;
    PositionStruct position(diagram);
    requireLawful(position, "from the start");
    const MoveList moves = position.playableMoves();
    require(moves.size() > 0, "a position in which no move can be made", "cnchess");
    makeMove(position, moves[static_cast<int>(variety % moves.size())]);
    if (judge(position)) return;
    const Search::Result answer = answerOf(position, variety);
    require(answer.bestMove != kNoMove, "no answer while the game goes on", "cnchess");
    makeMove(position, answer.bestMove);
}

/// Begins a game as `variety` chooses: against the computer or between two players, each from the position kept for it
/// or else from the start, or a puzzle.
void playOn(nqcnchess::GameData& data, std::uint32_t variety) {
    enum Way { AgainstTheComputer, BetweenTwo, Puzzle, kWays };
    const auto way = static_cast<Way>(variety % kWays);
    data.setgetVSAI(way != BetweenTwo);
    data.setCurrentPuzzleIndex(way == Puzzle ? static_cast<int>(variety / kWays % nqcnchess::kPuzzleCount)
                                             : nqcnchess::GameData::kNoPuzzle);
    playFrom(data.getDiagram(), variety);
}

/// Code that reads the store when it is made, as at the program's start, and what plays on from what it read.
struct Reader {
    void (*read)();
    /// Handed a number drawn from the input.
    void (*playOn)(std::uint32_t) = [](std::uint32_t) {};
};

template <class Data>
void reread() {
    Data::releaseInstance();
    Data::getInstance();
}

/// Gomoku and reversi read their settings when a game is set up.
template <class Duel>
void rereadDuel() {
    Duel::getInstance()->readData();
}

template <class Data>
void playOnSaved(std::uint32_t variety) {
    playOn(*Data::getInstance(), variety);
}

constexpr std::array kReaders{
    Reader{&reread<NqSoundEngine>},
    Reader{&reread<BoardPlayerData>},
    Reader{&reread<NqConfigManager>},
    Reader{&reread<NqInterstitialManager>},
    Reader{&reread<NqDialogAdManager>},
    Reader{&reread<nqcnchess::GameData>, &playOnSaved<nqcnchess::GameData>},
    Reader{&rereadDuel<nqgomoku::GameData>},
    Reader{&reread<nqhalma::GameData>, &playOnSaved<nqhalma::GameData>},
    Reader{&reread<nqludo::GameData>, &playOnSaved<nqludo::GameData>},
    Reader{&rereadDuel<nqreversi::GameData>},
    Reader{&reread<nqsudoku::GameData>, &playOnSaved<nqsudoku::GameData>},
    Reader{&reread<nqtetris::GameData>, &playOnSaved<nqtetris::GameData>},
};

/// One run, whose store every input damages in memory. Only the readers of what an input damages read again, so that it
/// costs what its damage does; the others keep what they read before, which nothing looks at.
class Fuzzing {
public:
    Fuzzing() {
        setLogSink([](LogLevel level, const std::string&) { loggedErrors += level == LogLevel::Error; });
        // A reader reads a family if it logs an error when every key of the family holds a value of another type.
        for (int family = 0; family < std::ssize(families_); ++family) {
            for (int reader = 0; reader < std::ssize(kReaders); ++reader) {
                restore();
                for (const std::string& key : families_[family]) {
                    put(key, std::holds_alternative<Bytes>(sound_.at(key)) ? StoredValue(0) : StoredValue(Bytes()));
                }
                const int errors = loggedErrors;
                kReaders[reader].read();
                if (loggedErrors > errors) readersOf_[family].insert(reader);
            }
        }
        restore();
        for (const Reader& reader : kReaders) reader.read();
    }

    void run(std::span<const std::uint8_t> input) {
        restore();
        Choices choices(input);
        std::set<int> changed;
        std::map<std::string, StoredValue, std::less<>> damage;
        while (!choices.isEmpty()) {
            const int family = static_cast<int>(choices.below(families_.size()));
            const std::string& key = families_[family][choices.below(families_[family].size())];
            StoredValue& value = damage.try_emplace(key, sound_.at(key)).first->second;
            value = damaged(value, choices);
            changed.insert(family);
        }
        for (const auto& [key, value] : damage) put(key, value);

        std::set<int> readers;
        for (const int family : changed) readers.insert(readersOf_[family].begin(), readersOf_[family].end());
        for (const int reader : readers) kReaders[reader].read();
        Scheduler::sweep();
        const std::uint32_t variety = varietyOf(input);
        for (const int reader : readers) kReaders[reader].playOn(variety);
        // What an input changed is written with it, so that no input leaves memory for the next to free, which the
        // fuzzer would take for a leak and check at length.
        Store::getInstance()->flush();
    }

private:
    /// Puts back the sound values where the last input, or what read it, changed them.
    void restore() {
        const StoredValues& values = Store::getInstance()->getValues();
        if (values.size() != sound_.size()) {
            for (const auto& [key, value] : sound_) put(key, value);
            return;
        }
        // Once it holds the sound keys and no others, the two go in step.
        for (auto stored = values.begin(); const auto& [key, value] : sound_) {
            if ((stored++)->second != value) put(key, value);
        }
    }

    static Runtime::Settings settingsIn(const TemporaryFolder& folder) {
        Runtime::Settings settings = Harness::defaultSettings();
        settings.writableFolder = folder.getPath();
        return settings;
    }

    const StoredValues sound_ = playedStore();
    const std::vector<std::vector<std::string>> families_ = families(sound_);
    std::vector<std::set<int>> readersOf_ = std::vector<std::set<int>>(families_.size());
    const TemporaryFolder folder_;
    const Runtime run_{settingsIn(folder_)};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzing fuzzing;
    fuzzing.run({data, size});
    return 0;
}
