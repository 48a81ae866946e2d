/*
 * Writes small text tables into a temporary folder, restarts so that they are read, and checks the
 * lookup of texts and picture names and the filling of placeholders. Faults in a table or pattern
 * must be logged, and each test takes the errors it expects.
 */
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "shared/Texts.h"
#include "support/EngineTest.h"

namespace {

using engine::Language;

class TextsTest : public EngineTest {
protected:
    // No restart here: writeTable makes one after writing, and that start is the first to use this
    // root.
    TextsTest() { settings.resourceRoot = folder.getPath(); }

    /// A table whose one key is "greeting".
    void writeTable(std::string_view code, std::string_view text) {
        engine::Files::writeAtomically(
            fmt::format("{}nqgameinfo_{}.plist", folder.getPath(), code),
            fmt::format("<plist><dict><key>greeting</key><string>{}</string></dict></plist>", text));
        restart();
    }
};

TEST_F(TextsTest, TheLanguageChoosesTableAndPicturesAndEnglishStandsIn) {
    // The text is raw, so it holds three backslashes, and each becomes a line break of its own.
    // Korean has no table and gets this one.
    writeTable("en", R"(one\two\\three)");
    writeTable("zh", "你好");
    writeTable("ru", "Привет");
    const std::tuple<Language, const char*, const char*> cases[] = {
        {Language::Chinese, "你好", "str.v2.png"},
        {Language::Russian, "Привет", "str.v2_en.png"},
        {Language::Korean, "one\ntwo\n\nthree", "str.v2_en.png"},
    };
    for (const auto& [language, text, image] : cases) {
        settings.language = language;
        restart();
        EXPECT_EQ(localText("greeting"), text);
        EXPECT_EQ(localImage("str.v2.png"), image);
    }
}

TEST_F(TextsTest, AMissingKeyOrABrokenTableGivesTheEmptyText) {
    writeTable("en", "<broken");
    EXPECT_EQ(localText("greeting"), "");
    EXPECT_TRUE(tookErrorAbout("nqgameinfo_en.plist"));
    // The broken table and the missing key are two errors: the line above has already taken those
    // that name the file.
    EXPECT_TRUE(tookErrorAbout("greeting"));
}

TEST_F(TextsTest, PlaceholdersAreFilledAndChecked) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"%d分 %02d%%", "120分 05%", true}, {"%02d:%d", "120:5", true},        {"%d", "120", false},
        {"%d %d %d", "120 5 %d", false},    {"%s%n%d%d%", "%s%n1205%", false}, {"%d%d%09", "1205%09", false},
    };
    // A pattern must use both numbers, in plain %d or zero-padded form. Whatever cannot be filled
    // stays as written, such as %s, %n or a third %d, and is reported. The width is a minimum, so
    // %02d leaves 120 whole.
    for (const auto& [pattern, text, isSound] : cases) {
        writeTable("en", pattern);
        EXPECT_EQ(formatText("greeting", 120, 5), text);
        EXPECT_EQ(tookErrorAbout("greeting"), !isSound) << pattern;
    }
}

}  // namespace
