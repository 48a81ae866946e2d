/*
 * Tests the bridge to Java in both directions against a real Java machine in the same process.
 * Calls made through NqPlatformHandler are written down by a Java class, whose notes are then
 * compared, and that class calls back into the game from its own and from other threads. The
 * fallback cases each run in a child process, because they need a different jar and a process can
 * have only one machine.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/core/MainThread.h"
#include "host/jni/JniHost.h"
#include "promo/NqConfigManager.h"
#include "shared/JavaMethods.h"
#include "shared/NqPlatformHandler.h"
#include "support/EngineTest.h"

/// Tells the Java machine that the library is part of this program, so that both sides meet the same game.
extern "C" JNIEXPORT jint JNI_OnLoad_korvello_jni(JavaVM*, void*) {
    // For a library linked into the program, Java looks for an entry point with the library's name
    // at its end, and it must answer with at least version 1.8.
    return JNI_VERSION_1_8;
}

/// The Java machine frees nothing when the process ends.
extern "C" JNIEXPORT const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libjvm\nleak:libjava\nleak:libjimage\nleak:libzip\n";
}

namespace {

using testing::ElementsAre;
using testing::ExitedWithCode;

/// A process gets one Java machine, once. It is made on another thread, so the host has to attach the main one.
JavaVM& startJava(const std::string& jar) {
    // Only the first call makes the machine. Later calls return it whatever jar they name.
    static JavaVM* machine = nullptr;
    if (machine) return *machine;
    std::thread([&jar] {
        // The options hold bare pointers into these strings, so the strings must live until the
        // machine has been created.
        std::string classPath = "-Djava.class.path=" KORVELLO_JAR_FOLDER "/" + jar;
        std::string checks = "-Xcheck:jni";
        std::string noStatistics = "-XX:-UsePerfData";
        JavaVMOption options[] = {{classPath.data()}, {checks.data()}, {noStatistics.data()}};
        JavaVMInitArgs arguments{.version = JNI_VERSION_1_8, .nOptions = std::size(options), .options = options};
        void* env = nullptr;
        if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) std::abort();
        // The thread that creates the machine is attached to it and must detach before it ends.
        machine->DetachCurrentThread();
    }).join();
    return *machine;
}

class JniHostTest : public EngineTest {
protected:
    JniHostTest() { Host::install(std::make_unique<JniHost>(startJava("whole_bridge.jar"))); }

    static void runInJava(std::string_view name) { Host::getInstalled()->call({java::kBridgeClass, name, "()V"}, {}); }

    // Fetches the notes and leaves none behind, so each check sees only what came after the last
    // one. A call that fails gives an empty text.
    static std::string takeNotes() {
        const auto notes = Host::getInstalled()->call({java::kBridgeClass, "takeNotes", "()Ljava/lang/String;"}, {});
        return std::get<std::string>(notes.value_or(""));
    }
};

TEST_F(JniHostTest, EveryCallReachesItsMethodWithItsTextsWhole) {
    // Covers two, three and four bytes of UTF-8 and one invalid byte. The dice must arrive as the
    // single character 1F3B2, not as two halves, and the invalid byte as FFFD.
    NqPlatformHandler::showToast("é棋🎲\xff");
    NqPlatformHandler::showCommentDialog("rate");
    NqPlatformHandler::showShareDialog("share", "url");
    NqPlatformHandler::simpleShareGame("link");
    NqPlatformHandler::openWebUrl("");
    NqPlatformHandler::showWebDialog("update", "url", true);
    NqPlatformHandler::viewAppInStore();
    NqPlatformHandler::showExitView();
    NqPlatformHandler::loadInterstitialByAdShowType(-2);
    EXPECT_EQ(takeNotes(),
              "showToast[<E9><68CB><1F3B2><FFFD>]\n"
              "showCommentDialog[rate]\n"
              "showShareDialog[share, url]\n"
              "simpleShareGame[link]\n"
              "openWebUrl[]\n"
              "showWebDialog[update, url, true]\n"
              "viewAppInStore[]\n"
              "showExitView[]\n"
              "loadInterstitialByAdShowType[-2]");

    EXPECT_TRUE(NqPlatformHandler::showInterstitialByAdShowType(3));
    EXPECT_FALSE(NqPlatformHandler::showInterstitialByAdShowType(4));
    EXPECT_EQ(NqPlatformHandler::getAppVersion(), "2.5");
    // The zero byte is added as a character of its own, since a literal would be cut off there. It
    // must survive the way back from Java.
    EXPECT_EQ(NqPlatformHandler::getChannelId(), std::string("é棋🎲") + '\0' + "\uFFFD");
}

TEST_F(JniHostTest, CallbacksFromAnyThreadDoTheirWorkOnTheMainOne) {
    NqConfigManager& config = *NqConfigManager::getInstance();
    std::vector<int> rewards;
    // The id is taken here on the test's own thread, so a reward handed over on any other thread
    // fails the check.
    config.setExtraRewardCallback([&rewards, main = std::this_thread::get_id()](int coins) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        rewards.push_back(coins);
    });
    runInJava("callBack");
    EXPECT_EQ(takeNotes(), "answers[false, false]");
    // No document has been applied yet, so both rewards are reported with 0 coins.
    EXPECT_THAT(rewards, ElementsAre(0, 0));

    // The version in review equals the 2.5 that the Java side reports, which turns the second
    // answer to true.
    config.applyDocument(R"({"channel_setting": {"in_review_version": "2.5"},
        "comment_setting": {"comment_reward": 30}, "share_setting": {"share_reward_count": 20}})");
    runInJava("callBackFromAnotherThread");
    std::string notes;
    for (int tries = 0; tries < 30000 && notes.empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Work posted by the other thread is done only when this thread runs it. The loop gives up
        // after 30000 tries of at least a millisecond each.
        engine::runPostedTasks();
        notes = takeNotes();
    }
    EXPECT_EQ(notes, "answers[false, true]");
    EXPECT_THAT(rewards, ElementsAre(0, 0, 30, 20));
}

/// Ends the process, with the number of errors logged as its status.
[[noreturn]] void printAnswersOf(const std::string& jar) {
    Host::install(std::make_unique<JniHost>(startJava(jar)));
    NqPlatformHandler::showToast("unheard");
    const bool isShown = NqPlatformHandler::showInterstitialByAdShowType(3);
    std::cerr << NqPlatformHandler::getAppVersion() << ' ' << NqPlatformHandler::getChannelId() << ' ' << isShown;
    // Leaves at once, without running destructors of static objects while the Java machine is
    // still alive.
    std::_Exit(static_cast<int>(takeLoggedErrors().size()));
}

TEST(JniFallBackTest, AMissingClassOrAFaultyMethodIsLoggedAndGivesTheFallBack) {
    // This style starts the program afresh for each child, so the child has no Java machine yet
    // and can load its own jar.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Four calls are made and four errors are expected. The final 0 is the refused interstitial,
    // printed as a number.
    EXPECT_EXIT(printAnswersOf("absent.jar"), ExitedWithCode(4), "1.0.0 marlwick 0");
    EXPECT_EXIT(printAnswersOf("faulty_bridge.jar"), ExitedWithCode(3), "1.0.0 marlwick 0");
}

}  // namespace
