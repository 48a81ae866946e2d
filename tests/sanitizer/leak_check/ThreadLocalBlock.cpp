// A library with a thread-local block of its own, which a thread gets from malloc when it first reaches it.

namespace {

thread_local char block[24] = {1};

}  // namespace

extern "C" __attribute__((visibility("default"))) char* threadLocalBlock() {
    return block;
}
