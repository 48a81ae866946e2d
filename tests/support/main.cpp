/*
 * Sets SDL's drivers and starts collecting errors before any test runs, then fails each test that
 * leaves logged errors behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/LoggedErrors.h"

namespace {

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : takeLoggedErrors()) ADD_FAILURE() << "Logged an error: " << error;
    }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    collectLoggedErrors();
    testing::InitGoogleTest(&argc, argv);
    // The list of listeners takes ownership and deletes this one.
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    return RUN_ALL_TESTS();
}
