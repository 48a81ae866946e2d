// Damages the values of a store that every game has saved to, hands them to the code that reads them, and plays on from
// each saved game that is still offered, by the rules that its screen goes by. Entering the screens would take a second
// an input.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "drive/Tour.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Store.h"
#include "engine/io/TemporaryFolder.h"
#include "games/nqcnchess/data/GameData.h"
#include "games/nqgomoku/data/GameData.h"
#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/rules/Referee.h"
#include "games/nqludo/data/GameData.h"
#include "games/nqludo/rules/ComputerChoice.h"
#include "games/nqludo/rules/Referee.h"
#include "games/nqreversi/data/GameData.h"
#include "games/nqsudoku/data/GameData.h"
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

void require(bool holds, const char* what, const Route& route) {
    if (holds) return;
    std::fprintf(stderr, "cannot %s %s\n", what, std::string(route.game).c_str());
    std::abort();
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

/// What the store holds once every game was left unfinished, with what only longer play writes: coins earned, the sound
/// switched, and a game of tetris over and ranked.
StoredValues playedStore() {
    Harness harness;
    BoardPlayerData::getInstance()->addMoney(30);
    BoardPlayerData::getInstance()->saveBoardPlayerData();
    NqSoundEngine::setEffectEnable(false);
    nqtetris::GameData& tetris = *nqtetris::GameData::getInstance();
    tetris.setGameMode(nqtetris::GAME_MODE{});
    tetris.insertRankItem("Player", 1200);
    tetris.gameOverHandler();
    for (const Route& route : allRoutes()) {
        harness.restart();
        require(passLogo(harness) && enterGame(harness, route), "enter", route);
        playALittle(harness, 50);
        require(leaveGame(harness, route), "leave", route);
    }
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
void playOn(const nqhalma::GameData& data) {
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
void playOn(const nqludo::GameData& data) {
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
void playOn(const nqtetris::GameData& data) {
    nqtetris::Well well;
    well.addBlocks(data.getBoard());
    well.cleanUpFullRows();
}

/// Code that reads the store when it is made, as at the program's start, and what plays on from what it read.
struct Reader {
    void (*read)();
    void (*playOn)() = [] {};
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
void playOnSaved() {
    playOn(*Data::getInstance());
}

/// Sudoku's and Chinese chess's own checks of a saved board are that it can be played.
constexpr std::array kReaders{
    Reader{&reread<NqSoundEngine>},
    Reader{&reread<BoardPlayerData>},
    Reader{&reread<NqConfigManager>},
    Reader{&reread<NqInterstitialManager>},
    Reader{&reread<NqDialogAdManager>},
    Reader{&reread<nqcnchess::GameData>},
    Reader{&rereadDuel<nqgomoku::GameData>},
    Reader{&reread<nqhalma::GameData>, &playOnSaved<nqhalma::GameData>},
    Reader{&reread<nqludo::GameData>, &playOnSaved<nqludo::GameData>},
    Reader{&rereadDuel<nqreversi::GameData>},
    Reader{&reread<nqsudoku::GameData>},
    Reader{&reread<nqtetris::GameData>, &playOnSaved<nqtetris::GameData>},
};

/// One run, whose store every input damages in memory. Only the readers of what an input damages read again, so that it
/// costs what its damage does; the others keep what they read before, which nothing looks at.
class Fuzzing {
public:
    Fuzzing() {
        // Damage is logged, and that is as it should be.
        setLogSink([this](LogLevel level, const std::string&) { errors_ += level == LogLevel::Error; });
        // A reader reads a family if it logs an error when every key of the family holds a value of another type.
        for (int family = 0; family < std::ssize(families_); ++family) {
            for (int reader = 0; reader < std::ssize(kReaders); ++reader) {
                restore();
                for (const std::string& key : families_[family]) {
                    put(key, std::holds_alternative<Bytes>(sound_.at(key)) ? StoredValue(0) : StoredValue(Bytes()));
                }
                errors_ = 0;
                kReaders[reader].read();
                if (errors_ > 0) readersOf_[family].insert(reader);
            }
        }
        restore();
        for (const Reader& reader : kReaders) reader.read();
    }

    void run(Choices choices) {
        restore();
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
        for (const int reader : readers) kReaders[reader].playOn();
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
    int errors_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzing fuzzing;
    fuzzing.run(Choices({data, size}));
    return 0;
}
