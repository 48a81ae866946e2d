// How a document is read. Without a host the channel is "marlwick" and the version "1.0.0".
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "promo/NqBtnAdManager.h"
#include "promo/NqChannelData.h"
#include "promo/NqConfigManager.h"
#include "shared/Settings.h"
#include "support/EngineTest.h"

using engine::Language;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Each test passes JSON text to the config singleton and reads the outcome back through the record
// getters. What one document sets stays until another replaces it, so the order of calls within a
// test matters, and tests that compare with defaults need a fresh start.
class DocumentTest : public EngineTest {
protected:
    static NqConfigManager& config() { return *NqConfigManager::getInstance(); }
    static const NqChannelData& channel() { return *NqChannelData::getInstance(); }
    static auto buttonPictures() { return NqBtnAdManager::getInstance()->getAllAdImgUrl(); }

    /// Applies the members beside one that keeps this version out of review.
    static void apply(const std::string& members) {
        // `members` goes inside the outer object after a comma, so it must hold at least one
        // member and no braces of its own. A failed ASSERT leaves only this helper; the calling
        // test runs on.
        ASSERT_TRUE(config().applyDocument(R"({"channel_setting": {"in_review_version": "2"}, )" + members + "}"));
    }

    static void applyExample() {
        const auto text = engine::Files::read(sourcePath("docs/example-server/app/korvello/korvello.json"));
        // An unreadable file becomes empty text, which is refused, so the failure shows here and
        // not in a later comparison.
        ASSERT_TRUE(config().applyDocument(text.value_or("")));
    }

    /// Every field of the four plain records.
    static std::string describeRecords() {
        const auto& comment = config().getCommentData();
        const auto& share = config().getShareData();
        const auto& update = config().getUpdateData();
        // One line each for channel, comment, share and update. The arguments must keep the order
        // of the expected texts.
        return fmt::format(
            "{} {} {} {} {} {} {} {} {}\n{} {} {} {} {} {}\n{} {} {} {} {} {} {}\n{} {} {} {} {}",
            channel().getInReviewVersion(), channel().getAdShowType(), channel().getIsShowLeaderboardBtn(),
            channel().getIsShowMoreGameBtn(), channel().getMoreGameUrl(), channel().getIsShowCommentBtn(),
            channel().getIsShowShareBtn(), channel().getIsShowFreeGoldBtn(), channel().getIsShowStoreBtn(),
            comment.getIsCommentEnable(), comment.getCommentKey(), comment.getBaseGameCount(),
            comment.getCommentIntervalCount(), comment.getCommentReward(), comment.getCommentInfo(),
            share.getIsShareEnable(), share.getShareRewardCount(), share.getShareKey(), share.getShareBaseGameCount(),
            share.getShareIntervalCount(), share.getShareInfo(), share.getShareUrl(), update.getIsEnableUpdate(),
            update.getIsForceUpdate(), update.getUpdateVersion(), update.getUpdateUrl(), update.getUpdateMsg());
    }
};

TEST_F(DocumentTest, TheExampleReplacesTheDefaults) {
    // Empty strings show only as blanks: the space after "nil" is the share address, the double
    // space after "1.0.0" the update address.
    EXPECT_EQ(describeRecords(), "1.0.0 0 true false " + Settings::getMoreGamesUrl() +
                                     " false false false true\n"
                                     "false null 100 100 0 null\n"
                                     "false 0 1000 100 100 nil \n"
                                     "false false 1.0.0  nil");

    // French reads the members without a language suffix.
    engine::setLanguage(Language::French);
    applyExample();
    // These values repeat the example file, so a change to one needs a change to the other.
    EXPECT_EQ(describeRecords(),
              "1.2.0 2 false true https://korvello.example/more true true true true\n"
              "true rate-1 3 10 200 Korvello ★★★★★ +200\n"
              "true 150 share-1 5 8 Korvello ♥ +150 https://korvello.example/invite\n"
              "true false 1.0.0 https://korvello.example/download Korvello 1.0.0");
}

TEST_F(DocumentTest, EnglishAndChineseHaveMembersOfTheirOwn) {
    // French gets "plain" although the document has a `comment_info_fr`: only English and Chinese
    // look for a suffix.
    const std::pair<Language, const char*> cases[] = {
        {Language::English, "en"}, {Language::Chinese, "zh"}, {Language::French, "plain"}};
    for (const auto& [language, text] : cases) {
        engine::setLanguage(language);
        apply(R"("comment_setting": {"comment_info_en": "en", "comment_info": "plain", "comment_info_zh": "zh",
                                     "comment_info_fr": "fr"},
                 "share_setting": {"share_info": "only plain", "share_info_en": 5})");
        EXPECT_EQ(config().getCommentData().getCommentInfo(), text);
        // English falls back because its member is a number, Chinese because it has none.
        EXPECT_EQ(config().getShareData().getShareInfo(), "only plain");
    }
}

TEST_F(DocumentTest, OnlyTheLiteralTrueSwitchesOn) {
    for (const std::string value : {"false", "1", "\"true\"", "null", "[true]"}) {
        // Off is the default, so the switch is turned on first; otherwise the check below would
        // prove nothing.
        apply(R"("comment_setting": {"is_comment_enable": true})");
        ASSERT_TRUE(config().getCommentData().getIsCommentEnable());
        // A switch of the wrong type turns off, whereas strings and numbers of the wrong type keep
        // their earlier value.
        apply(R"("comment_setting": {"is_comment_enable": )" + value + "}");
        EXPECT_FALSE(config().getCommentData().getIsCommentEnable()) << value;
    }
}

TEST_F(DocumentTest, WhatHasTheWrongShapeChangesNothing) {
    // With the example's values in place, a fall back to the defaults would show as a change.
    applyExample();
    const std::string before = describeRecords();
    const auto picturesBefore = buttonPictures();

    // Well-formed but 300,000 levels deep, which could exhaust the stack of a reader that recurses
    // per level.
    const std::string deep = std::string(300'000, '[') + std::string(300'000, ']');
    // Names must match in full and in case. 2147483648 is one more than an int holds, and the
    // small number's exponent, less its digits after the point, falls below the least int.
    const std::string documents[] = {
        "{}",
        "null",
        R"([{"comment_setting": {"comment_reward": 1}}])",
        R"({"comment_setting": [1], "share_setting": "x", "update_setting": null, "nq_btn_ad": 3, "marlwick": 4})",
        R"({"Comment_Setting": {"comment_reward": 1}, "marlwick2": {"comment_setting": {"comment_reward": 1}}})",
        R"({"comment_setting": {"comment_key": 7, "comment_info_en": null, "comment_reward": "1",
                                "comment_base_game_count": 1.5, "comment_interval_count": 2147483648}})",
        R"({"comment_setting": {"comment_reward": 0.00000000000000000001e-2147483639}})",
        R"({"comment_setting": {"comment_key": )" + deep + "}}",
    };
    for (const auto& document : documents) {
        // True means that the text was JSON, even if nothing in it was usable.
        EXPECT_TRUE(config().applyDocument(document)) << document.substr(0, 80);
        EXPECT_EQ(describeRecords(), before) << document.substr(0, 80);
        EXPECT_EQ(buttonPictures(), picturesBefore) << document.substr(0, 80);
    }
}

TEST_F(DocumentTest, NothingOfATextThatIsNotJsonIsApplied) {
    const std::string before = describeRecords();
    // The closing brace is left out. A reader that applied members as it met them would already
    // have set the reward to 1.
    const std::string start = R"({"comment_setting": {"comment_reward": 1})";
    for (const auto& text :
         {std::string(), start, start + "} and more", start + ", \"a\": " + std::string(300'000, '[')}) {
        EXPECT_FALSE(config().applyDocument(text)) << text.substr(0, 80);
    }
    EXPECT_EQ(describeRecords(), before);
    // A refused text does not start a review, though an accepted "{}" does.
    EXPECT_FALSE(config().getIsInReview());
}

TEST_F(DocumentTest, AChannelKeepsTheRootsListUnlessItNamesOne) {
    // The root's list is sent with every call, so only the channel's section varies.
    const auto picturesWith = [](const std::string& channelSection) {
        apply(R"("marlwick": {"nq_btn_ad": )" + channelSection + R"(},
                 "nq_btn_ad": {"is_ad_enable": true, "ad_list": [{"nor_ad_url": "a", "dow_ad_url": "b"}]})");
        return buttonPictures();
    };
    EXPECT_THAT(picturesWith("{}"), ElementsAre("a", "b"));
    EXPECT_THAT(picturesWith(R"({"is_ad_enable": false})"), IsEmpty());
    EXPECT_THAT(picturesWith(R"({"ad_list": []})"), IsEmpty());
    // A list of the wrong type still counts as naming one, so the root's pictures do not come
    // back.
    EXPECT_THAT(picturesWith(R"({"ad_list": "none"})"), IsEmpty());

    // Entries that are not objects are skipped, an absent address adds no picture, and the
    // enabling switch still comes from the root.
    EXPECT_THAT(picturesWith(R"({"ad_list": [null, {"nor_ad_url": "c"}, 5, ["d"]]})"), ElementsAre("c"));
    // Skipped entries take up no index: "c" stood second in the list, yet nothing is at 1.
    EXPECT_EQ(NqBtnAdManager::getInstance()->getBtnAdDataByIndex(1), nullptr);
}

TEST_F(DocumentTest, ADocumentThatNamesNoOtherVersionPutsThisOneInReview) {
    // "1.0" is only the beginning of "1.0.0"; versions must match whole.
    ASSERT_TRUE(config().applyDocument(R"({"channel_setting": {"in_review_version": "1.0"}})"));
    EXPECT_FALSE(config().getIsInReview());

    // Without this, "1.0" would remain in force, since "{}" changes no record. From the defaults,
    // the version in review is "1.0.0", this one.
    restart();
    ASSERT_TRUE(config().applyDocument("{}"));
    EXPECT_TRUE(config().getIsInReview());
}

}  // namespace
