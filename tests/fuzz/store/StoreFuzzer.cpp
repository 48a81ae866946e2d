// Damages the values of a store that every game has saved to, and then enters, plays and leaves every game.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "drive/Monkey.h"
#include "drive/Tour.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "shared/NqTools.h"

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
        harness.draw();
    }
}

/// What the store holds after a monkey has been about and every game was left unfinished.
StoredValues playedStore() {
    Harness harness;
    for (const Route& route : allRoutes()) {
        for (const bool isMonkey : {true, false}) {
            harness.restart();
            require(passLogo(harness) && enterGame(harness, route), "enter", route);
            if (isMonkey) {
                Monkey(harness, 1).play(200);
            } else {
                playALittle(harness, 200);
                require(leaveGame(harness, route), "leave", route);
            }
        }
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const StoredValues sound = playedStore();
    static const auto targets = families(sound);
    setLogSink([](LogLevel, const std::string&) {});  // damage is logged, and that is as it should be

    StoredValues values = sound;
    for (Choices choices({data, size}); !choices.isEmpty();) {
        const auto& family = targets[choices.below(targets.size())];
        StoredValue& value = values.at(family[choices.below(family.size())]);
        value = damaged(value, choices);
    }

    Harness harness;
    for (const auto& [key, value] : values) put(key, value);
    Store::getInstance()->flush();
    harness.restart();
    passLogo(harness);
    for (const Route& route : allRoutes()) {
        require(enterGame(harness, route), "enter", route);
        playALittle(harness, 15);
        require(leaveGame(harness, route), "leave", route);
    }
    return 0;
}
