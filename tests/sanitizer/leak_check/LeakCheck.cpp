// Loads the library of ThreadLocalBlock.cpp and reaches its thread-local block just as the next fresh chunk of the
// block's size lies 16 bytes into a page, so that the block lands there. Then it ends, and the leak check runs.

#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::uintptr_t kPage = 4096;
constexpr std::size_t kBlockSize = 24;  // what the library's block takes

// Kept here, so that they are no leak.
std::array<void*, 2 * kPage> chunks{};

std::uintptr_t addressOf(const void* chunk) {
    return reinterpret_cast<std::uintptr_t>(chunk);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (library == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 2;
    }
    auto* threadLocalBlock = reinterpret_cast<char* (*)()>(dlsym(library, "threadLocalBlock"));
    if (threadLocalBlock == nullptr) {
        std::fprintf(stderr, "%s has no threadLocalBlock\n", argv[1]);
        return 2;
    }

    // Fresh chunks of one size follow each other at a fixed stride.
    chunks[0] = std::malloc(kBlockSize);
    chunks[1] = std::malloc(kBlockSize);
    const std::uintptr_t stride = addressOf(chunks[1]) - addressOf(chunks[0]);
    std::size_t count = 2;
    while ((addressOf(chunks[count - 1]) + stride) % kPage != 16) {
        if (count == chunks.size()) {
            std::fprintf(stderr, "no chunk lay 16 bytes into a page\n");
            return 2;
        }
        chunks[count++] = std::malloc(kBlockSize);
    }

    const char* block = threadLocalBlock();
    if (addressOf(block) % kPage != 16) {
        std::fprintf(stderr, "the block landed at %p, not 16 bytes into a page, so this shows nothing\n",
                     static_cast<const void*>(block));
        return 2;
    }
    std::printf("the block is at %p\n", static_cast<const void*>(block));
    return 0;
}
