/*
 * Sets up a scratch project for each test: the constructor copies the kit in, write puts a source
 * below the area folder, and bakeSource bakes that one source and returns the receipt.
 */
#include "BakeTest.h"

// Fontconfig keeps its caches for the life of the process.
extern "C" __attribute__((visibility("default"))) const char*
__lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\n";
}

BakeTest::BakeTest() {
    create_directories(folders_.assets);
    copy(bake::Path(KORVELLO_ASSETS) / "kit", folders_.assets / "kit");
}

bake::Path BakeTest::write(const std::string& name, const std::string& text) const {
    // A name may climb out of the area: "../other/b.texts" ends up in a sibling of it.
    bake::Path file = folders_.assets / "area" / name;
    bake::writeFile(file, text);
    return file;
}

bake::Path BakeTest::bakeSource(const std::string& name, const std::string& text) const {
    bake::Path receipt = root_ / "receipts" / name;
    bake::bakeSources(folders_, receipt, {write(name, text)});
    return receipt;
}

std::string BakeTest::drawing(const std::string& frames, const std::string& attributes) {
    return "<svg xmlns='http://www.w3.org/2000/svg' data-sheet='sheet.plist' " + attributes + ">" + frames + "</svg>";
}
