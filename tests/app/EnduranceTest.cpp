// The whole application under rough use. These are short by default; scripts/soak runs them at length.

#include <fmt/core.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <typeinfo>

#include "drive/Monkey.h"
#include "drive/Tour.h"
#include "engine/graphics/TextureCache.h"
#include "screens/ScreenTest.h"
#include "shared/NqTextureManager.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace engine;

namespace {

// An unset variable gives the fallback, but one that is set to something other than a number gives
// 0, as atoi does.
int setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : fallback;
}

// AddressSanitizer replaces the allocator, so glibc's figures would miss the program's blocks.
// Without it, the sum adds the large blocks that malloc maps separately to those in use in its
// arenas.
std::size_t allocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

class Endurance : public ScreenTest {
protected:
    Endurance() {
        // The member seed is declared further down, but it is initialised before this body runs.
        settings.seed = seed;
        relaunch();
    }

    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void visitEveryGame() {
        for (const Route& route : allRoutes()) {
            ASSERT_TRUE(enterGame(*this, route)) << route.game;
            ASSERT_TRUE(leaveGame(*this, route)) << route.game;
        }
        takeSounds();
        takeHostCalls();
    }

    const unsigned seed = setting("KORVELLO_SOAK_SEED", 1);
};

class MonkeyRun : public Endurance, public testing::WithParamInterface<Route> {};

TEST_P(MonkeyRun, BreaksNothingAndCanAlwaysReachTheHall) {
    constexpr int kLongestStay = 20'000;
    const Route& route = GetParam();
    Monkey monkey(*this, seed);
    const int inputs = setting("KORVELLO_SOAK_INPUTS", 1500);

    int played = 0;
    // A visit once begun is finished, so the total may exceed the number asked for. Each visit
    // counts at least its 40 roaming inputs, hence the default of 1500 takes at most 38 visits.
    for (int visit = 0; played < inputs; ++visit) {
        settings.language = static_cast<Language>((seed + visit) % 6);
        settings.seed = seed + visit;
        relaunch();
        ASSERT_TRUE(enterGame(*this, route));

        // Once out of this game, it roams a little through the hall and whatever it opens, and then must be home again.
        for (const int roam : {0, 40}) {
            // The first pass, with 0 inputs, goes straight to the loop that plays until the game
            // is left.
            monkey.play(roam);
            played += roam;
            for (int stay = 0; !isInHall(); ++stay, ++played) {
                // The limit applies to each way back separately, as stay starts again from 0.
                ASSERT_LT(stay, kLongestStay) << "stuck in " << testing::PrintToString(dump().back().name);
                monkey.play(1);
            }
        }
    }
    fmt::print("{} monkey inputs from {}\n", played, route.game);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyRun, testing::ValuesIn(allRoutes().begin(), allRoutes().end()),
                         [](const auto& test) { return std::string(test.param.game); });

TEST_F(Endurance, RoundTripsThroughEveryGameLeaveNothingBehind) {
    const auto census = [] {
        // The tuple holds copies, so a census is a snapshot that later trips do not alter.
        return std::tuple(NqTextureManager::getInstance()->getUseCounts(), TextureCache::getInstance()->getCount(),
                          Object::getLiveCount());
    };
    const auto useCountsAtStart = std::get<0>(census());

    // The first visits make what lives as long as the program: records, particle definitions, the store's keys.
    for (int trip = 0; trip < 2; ++trip) ASSERT_NO_FATAL_FAILURE(visitEveryGame());
    const auto before = census();
    const std::size_t bytesBefore = allocatedBytes();
    // The use counts must match even those from before the warm-up, unlike the other two figures,
    // which may settle during it.
    EXPECT_EQ(std::get<0>(before), useCountsAtStart);

    const int trips = setting("KORVELLO_SOAK_TRIPS", 2);
    for (int trip = 0; trip < trips; ++trip) {
        ASSERT_NO_FATAL_FAILURE(visitEveryGame());
        ASSERT_EQ(census(), before) << "after trip " << trip;
    }
    // The unsigned difference wraps if the heap shrank, and the cast turns it back into a negative
    // number: from 1000 to 900 bytes gives -100.
    const auto growth = static_cast<std::ptrdiff_t>(allocatedBytes() - bytesBefore);
    EXPECT_LT(growth, 256 * 1024);
    fmt::print("{} round trips: {} live objects before and after, heap {:+} bytes\n", trips, std::get<2>(before),
               growth);
}

TEST_F(Endurance, AKillAtAnyMomentLeavesAStoreFromWhichEveryGameStarts) {
    std::mt19937 dice(seed);
    const int kills = setting("KORVELLO_SOAK_KILLS", 7);
    for (int round = 0; round < kills; ++round) {
        stop();  // no thread and no open store may cross the fork
        settings.seed = dice();
        int isPlaying[2];
        ASSERT_EQ(pipe(isPlaying), 0);
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            relaunch();
            enterGame(*this, allRoutes()[round % allRoutes().size()]);
            close(isPlaying[1]);
            // Far more inputs than the parent is expected to wait for. Should they run out, _Exit
            // ends the child without returning into the test runner, and the parent's check of the
            // signal fails.
            Monkey(*this, dice()).play(1'000'000);
            std::_Exit(0);
        }

        // The read ends only when no write end is open. The parent gives up its own here, and the
        // child closes the other once it has entered the game, so the kill cannot come before that
        // unless the child died early.
        close(isPlaying[1]);
        char nothing = 0;
        EXPECT_EQ(read(isPlaying[0], &nothing, 1), 0);
        close(isPlaying[0]);
        // Up to 0.2 s, to vary the moment of the kill. The child draws from its own copy of the
        // dice, so this sequence does not depend on it.
        usleep(dice() % 200'000);
        kill(player, SIGKILL);
        int status = 0;
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";

        // The store logs an error if it does not open, and a game does if what it saved is not whole.
        relaunch();
        ASSERT_NO_FATAL_FAILURE(visitEveryGame());
        ASSERT_THAT(takeLoggedErrors(), testing::IsEmpty()) << "after kill " << round;
    }
    fmt::print("{} kills\n", kills);
}

}  // namespace
