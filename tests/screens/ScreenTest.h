// A test that plays the real application by touches. It begins with the program just started: `enterHall` passes the
// logo, `relaunch` is a kill and a new start, and `closeAndRelaunch` a close of the window and a new start.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "support/LoggedErrors.h"

class ScreenTest : public testing::Test, public Harness {
protected:
    ~ScreenTest() override;

    /// Waits out the logo.
    void enterHall();
    /// Kills the program, starts it again and waits out the logo.
    void relaunch();
    /// The same, but the program ends as closing its window ends it.
    void closeAndRelaunch();
    bool isInHall() const;

    using Harness::tap;
    /// Taps the topmost visible sprite or label of that name, once any dialog's entrance is over. It fails the test if
    /// there is none. Names are matched exactly, so that a picture in the wrong language is not taken for the right
    /// one.
    void tap(std::string_view name);
    bool isShown(std::string_view name) const { return locate(name).has_value(); }
    int countShown(std::string_view name) const;

    /// How often the host was asked for `method` since the host calls were last taken.
    int takeHostCallCount(std::string_view method);

private:
    std::optional<engine::Rect> locate(std::string_view name) const;
};
