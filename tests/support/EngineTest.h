// A test with the engine's services but no application: the real resources, an empty writable folder, a fixed seed and
// the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Runtime.h"
#include "engine/io/TemporaryFolder.h"
#include "support/LoggedErrors.h"

/// The baked resources.
std::string resourceRoot();
/// The full path of a file of the source tree.
std::string sourcePath(const std::string& relativePath);

class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the program as a kill would and starts it again with `settings`: only what was flushed is left.
    void restart();

    engine::TemporaryFolder folder;
    engine::Runtime::Settings settings;

private:
    std::optional<engine::Runtime> runtime_;
};
