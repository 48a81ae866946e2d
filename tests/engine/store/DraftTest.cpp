// The drafts that writes leave beside their files: those of writers that are gone are cleared, and those of writers
// still at work, such as a second running copy, are left to them.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>

#include "engine/io/Files.h"
#include "support/EngineTest.h"

using engine::Files;
using namespace std::string_literals;

namespace {

int pausedPipe = -1;

/// In a writer that has reached its file-size limit: it says so, and waits there, its draft half written.
void waitHalfway(int /*signal*/) {
    const char byte = 0;
    if (write(pausedPipe, &byte, 1) != 1) _exit(1);
    for (;;) pause();
}

/// Another process that writes `bytes` to `path` and stops halfway, until it is killed.
class HalfwayWriter {
public:
    HalfwayWriter(const std::string& path, const std::string& bytes) {
        int paused[2];
        if (pipe(paused) != 0) return;
        process_ = fork();
        if (process_ == 0) {
            pausedPipe = paused[1];
            std::signal(SIGXFSZ, waitHalfway);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = bytes.size() / 2;
            setrlimit(RLIMIT_FSIZE, &limit);
            Files::writeAtomically(path, bytes);
            _exit(1);
        }
        close(paused[1]);
        char byte = 0;
        if (process_ > 0 && read(paused[0], &byte, 1) != 1) kill();
        close(paused[0]);
    }
    HalfwayWriter(const HalfwayWriter&) = delete;
    HalfwayWriter& operator=(const HalfwayWriter&) = delete;
    ~HalfwayWriter() { kill(); }

    /// None unless it is halfway.
    pid_t getProcess() const { return process_; }

    void kill() {
        if (process_ <= 0) return;
        ::kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
        process_ = -1;
    }

private:
    pid_t process_ = -1;
};

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) names.insert(file.path().filename());
    return names;
}

using DraftTest = EngineTest;

TEST_F(DraftTest, OnlyDraftsThatNoLivingWriterHoldsAreRemoved) {
    const std::string drafts = folder.getPath() + "drafts/";
    ASSERT_TRUE(Files::createFolder(drafts));
    ASSERT_TRUE(Files::writeAtomically(drafts + "kept.png", "whole"));
    // Left by a version that did not name the writer, and by this process's number before a restart.
    for (const std::string& name : {".draft-a1B2c3"s, ".draft-" + std::to_string(getpid()) + "-a1B2c3"}) {
        ASSERT_TRUE(Files::writeAtomically(drafts + name, "cut"));
    }

    HalfwayWriter writer(drafts + "picture.png", std::string(4096, 'x'));
    ASSERT_GT(writer.getProcess(), 0);
    const std::set<std::string> atWork = namesIn(drafts);
    ASSERT_EQ(atWork.size(), 4);

    Files::removeDrafts(drafts);
    std::set<std::string> left = namesIn(drafts);
    ASSERT_EQ(left.size(), 2);
    EXPECT_TRUE(left.contains("kept.png"));
    const std::string draft = *std::ranges::find_if(left, [](const auto& name) { return name != "kept.png"; });
    EXPECT_TRUE(draft.starts_with(".draft-" + std::to_string(writer.getProcess()) + "-")) << draft;

    Files::removeDrafts(drafts);
    EXPECT_EQ(namesIn(drafts), left);

    writer.kill();
    Files::removeDrafts(drafts);
    EXPECT_EQ(namesIn(drafts), std::set<std::string>{"kept.png"});
}

}  // namespace
