#include <SDL_stdinc.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "engine/window/PictureMemory.h"
#include "support/LoggedErrors.h"

namespace {

/// Whether SDL gives blocks of these sizes whole huge pages of their own.
bool hasWholeHugePages() {
    constexpr std::uintptr_t kHugePage = 2 << 20;
    for (const std::size_t size : {std::size_t{1} << 20, std::size_t{5} << 20}) {
        void* block = SDL_malloc(size);
        const bool isWhole = block && reinterpret_cast<std::uintptr_t>(block) % kHugePage == 0;
        SDL_free(block);
        if (!isWhole) return false;
    }
    return true;
}

// Pictures are decoded into SDL's blocks. Each case runs in a process of its own, since the tuning serves the whole
// process once.
TEST(PictureMemoryTest, TuningGivesLargeBlocksHugePagesOnlyBeforeSdlHoldsAny) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::tuneMemoryForPictures();
            std::_Exit(hasWholeHugePages() && takeLoggedErrors().empty() ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
    EXPECT_EXIT(
        {
            void* held = SDL_malloc(16);
            engine::tuneMemoryForPictures();
            const bool isRefused = tookErrorAbout("tuned too late") && !hasWholeHugePages();
            SDL_free(held);
            std::_Exit(isRefused ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
