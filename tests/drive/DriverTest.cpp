/*
 * Feeds command lines to a Driver and checks its JSON answers, which tell the sounds, host calls
 * and errors that each command led to. finish then says whether the whole run went without a
 * failure. The seeded tours play every game twice from the same settings and compare the answers
 * one by one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "drive/Driver.h"
#include "drive/Tour.h"

using engine::Language;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

TEST(Driver, AnswersEachCommandWithWhatHappenedSinceTheLast) {
    const engine::TemporaryFolder folder;
    Driver driver(Harness::defaultSettings());
    EXPECT_EQ(driver.answer("dump"), R"({"ok":true,"sounds":[],"host":[],"errors":[],"nodes":)"
                                     R"([{"name":"res/logo.png","x":375.0,"y":667.0,"w":750.0,"h":1334.0}]})");
    EXPECT_THAT(driver.answer("wait 2.1"), HasSubstr(R"("sounds":["res/hall/sounds/bgm_hall.mp3"])"));
    EXPECT_THAT(driver.answer("tap btnstr_casual_en.png"), HasSubstr(R"(["res/hall/sounds/effect_toggle.wav"])"));
    // The button sounds on release, so pressing it must report nothing.
    EXPECT_THAT(driver.answer("down 637 133"), HasSubstr(R"("sounds":[])"));
    EXPECT_THAT(driver.answer("up 637 133"), HasSubstr("effect_button.wav"));
    EXPECT_THAT(driver.answer("back"), HasSubstr(R"("host":[{"method":"showExitView","args":[]}])"));

    // The space in the name checks that shot takes the rest of its line as one path.
    const std::string shot = folder.getPath() + "a shot.png";
    driver.answer("shot " + shot);
    // A picture that fails to load becomes one of 1 x 1, which fails the comparison without ending
    // the test.
    EXPECT_EQ(engine::Bitmap::load(shot).value_or(engine::Bitmap(1, 1)).getHeight(), 1334);
    EXPECT_TRUE(driver.finish());
}

TEST(Driver, ACommandThatCannotBeDoneFailsTheRun) {
    // Each line gets a new driver, because one failure is enough to make finish return false and
    // would hide whether the next line failed too.
    for (const char* line : {"jump", "wait", "wait -1", "down 1", "move 1 2 3", "tap nothing.png"}) {
        Driver driver(Harness::defaultSettings());
        EXPECT_THAT(driver.answer(line), AllOf(StartsWith(R"({"ok":false)"), HasSubstr(R"("errors":[")"))) << line;
        EXPECT_FALSE(driver.finish());
    }
}

/// The answers to a run that enters every game in turn and plays it at random.
std::vector<std::string> answersToATour(Language language) {
    engine::Runtime::Settings settings = Harness::defaultSettings();
    settings.language = language;
    settings.seed = 50505;
    Driver driver(settings);
    std::vector<std::string> answers;
    for (const Route& route : allRoutes()) {
        // Whatever the last game left open, the hall is where a restart leads.
        answers.push_back(driver.answer("close"));
        EXPECT_TRUE(passLogo(driver.getHarness()));
        EXPECT_TRUE(enterGame(driver.getHarness(), route)) << route.game;
        // The dumps between the bursts narrow down where two runs part. With the close above, each
        // route adds five answers.
        for (const char* command : {"monkey 80", "dump", "monkey 80", "dump"})
            answers.push_back(driver.answer(command));
    }
    EXPECT_TRUE(driver.finish());
    return answers;
}

class SeededRun : public testing::TestWithParam<Language> {};

TEST_P(SeededRun, RepeatsExactlyInEveryGame) {
    const auto first = answersToATour(GetParam());
    const auto second = answersToATour(GetParam());
    // Equal lengths are needed first: the message below reads both iterators, and is built only
    // when the runs differ, so neither is then at its end. Answer 7 would be the first dump of the
    // second route.
    ASSERT_EQ(first.size(), second.size());
    const auto [parted, partedToo] = std::ranges::mismatch(first, second);
    EXPECT_TRUE(parted == first.end()) << "they part at answer " << parted - first.begin() << ":\n"
                                       << *parted << "\n"
                                       << *partedToo;
}

// The test's name ends in the language code, so a failure tells which language it was.
INSTANTIATE_TEST_SUITE_P(, SeededRun, testing::Values(Language::Chinese, Language::Russian, Language::Japanese),
                         [](const auto& test) { return std::string(engine::languageCode(test.param)); });

}  // namespace
