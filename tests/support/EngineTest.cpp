/*
 * Starts, restarts and ends the engine around each test.
 */
#include "support/EngineTest.h"

#include "engine/core/Object.h"

std::string resourceRoot() {
    return KORVELLO_RESOURCE_ROOT;
}

std::string sourcePath(const std::string& relativePath) {
    return KORVELLO_SOURCE_DIR "/" + relativePath;
}

// The folder is declared before the settings, so its path exists when they are filled in.
EngineTest::EngineTest()
    : settings{.resourceRoot = resourceRoot(),
               .writableFolder = folder.getPath(),
               .seed = 1,
               .virtualTime = engine::kFixedNoon} {
    restart();
}

EngineTest::~EngineTest() {
    // The runtime must go before the count, which would otherwise include objects it still holds.
    runtime_.reset();
    EXPECT_EQ(engine::Object::getLiveCount(), 0) << "objects outlived the runtime";
}

void EngineTest::restart() {
    runtime_.reset();
    runtime_.emplace(settings);
}
