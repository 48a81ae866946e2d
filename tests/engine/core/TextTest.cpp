#include <gtest/gtest.h>

#include "engine/core/Language.h"
#include "engine/core/Utf8.h"
#include "engine/text/LineBreaker.h"

using namespace engine;

namespace {

TEST(Text, LinesBreakWhereEachLanguageAllows) {
    const struct {
        std::size_t width;
        const char* text;
        const char* lines;
    } cases[] = {
        {9, "one two three four", "one two|three|four"},
        {9, "a\n\nb", "a||b"},
        {4, "unbreakable", "unbr|eaka|ble"},
        {12, "Vous gagnez ! Dites « oui »", "Vous|gagnez !|Dites|« oui »"},
        {10, "Продолжить эту игру", "Продолжить|эту игру"},
        {6, "게임을 계속하기", "게임을|계속하기"},
        {4, "是否继续，上次游戏？", "是否继|续，上次|游戏？"},
        {3, "次の「ゲーム」", "次の|「ゲー|ム」"},
        {1, "七星，聚", "七|星|，|聚"},
    };
    for (const auto& each : cases) {
        const std::u32string text = decodeUtf8(each.text);
        std::string joined;
        for (const auto line : breakLines(text, [&](std::u32string_view part) { return part.size() <= each.width; })) {
            joined += "|" + encodeUtf8(line);
        }
        EXPECT_EQ(joined.substr(1), each.lines);
    }
}

TEST(Text, BrokenUtf8IsReplacedAndACutKeepsWholeCharacters) {
    EXPECT_EQ(decodeUtf8("aé棋😀"), U"aé棋😀");
    EXPECT_EQ(decodeUtf8("\xC0\x80|\xED\xA0\x80|\x80|\xE6\xA3"), U"\uFFFD|\uFFFD|\uFFFD|\uFFFD");
    EXPECT_EQ(truncateUtf8("a棋盘", 6), "a棋");
    EXPECT_EQ(truncateUtf8("a棋盘", 7), "a棋盘");
}

TEST(Text, ALocaleNamesItsLanguageAndAnyOtherIsShownEnglish) {
    EXPECT_EQ(parseLanguage("zh_TW.UTF-8"), Language::Chinese);
    EXPECT_EQ(parseLanguage("fr:en"), Language::French);
    EXPECT_EQ(parseLanguage("C.UTF-8"), Language::English);
    EXPECT_EQ(parseLanguage("kok_IN"), Language::Other);
    EXPECT_EQ(languageCode(Language::Other), "en");
}

}  // namespace
