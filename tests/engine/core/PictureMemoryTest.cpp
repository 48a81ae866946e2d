#include <SDL_stdinc.h>

#include <cstdint>

#include "support/EngineTest.h"

namespace {

using RuntimeTest = EngineTest;

// Pictures are decoded into SDL's blocks. The program and the tests both go through a run, and nothing else, before
// their first picture, so the run is what gives a large block whole huge pages of its own.
TEST_F(RuntimeTest, ARunGivesLargePictureBlocksWholeHugePages) {
    constexpr std::uintptr_t kHugePage = 2 << 20;
    for (const std::size_t size : {std::size_t{1} << 20, std::size_t{5} << 20}) {
        void* block = SDL_malloc(size);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kHugePage, 0U) << size;
        SDL_free(block);
    }
}

}  // namespace
