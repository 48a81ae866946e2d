#pragma once

#include <gtest/gtest.h>

#include "bake/Bake.h"
#include "engine/io/TemporaryFolder.h"

/// A scratch project with the real kit and one area, whose sources a test writes and bakes.
class BakeTest : public testing::Test {
protected:
    BakeTest();

    bake::Path write(const std::string& name, const std::string& text) const;

    /// Writes a source, bakes it and returns its receipt.
    bake::Path bakeSource(const std::string& name, const std::string& text) const;

    bake::Path resource(const std::string& path) const { return folders_.resources / path; }

    /// A drawing whose frames go to "sheet.plist".
    static std::string drawing(const std::string& frames, const std::string& attributes = {});

    engine::TemporaryFolder temporary_;
    bake::Path root_ = temporary_.getPath();
    bake::Folders folders_{root_ / "resources", root_ / "assets", root_ / "fragments"};
};
