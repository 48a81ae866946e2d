#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/graphics/Bitmap.h"
#include "engine/http/FailingAllocation.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "loopback/LoopbackServer.h"
#include "support/EngineTest.h"
#include "support/FailingLargeAllocations.h"
#include "support/Warnings.h"

using engine::HttpClient;
using namespace std::string_literals;

namespace {

class HttpClientTest : public EngineTest {
protected:
    HttpClient::Response fetch(const std::string& url, const HttpClient::Refine& refine = {}) {
        HttpClient::Response result;
        bool isAnswered = false;
        const auto main = std::this_thread::get_id();
        const auto callback = [&, main](const auto& response) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            result = response;
            isAnswered = true;
        };
        HttpClient::getInstance()->get(url, callback, refine);
        EXPECT_TRUE(repeatUntil(engine::runPostedTasks, [&] { return isAnswered; })) << url;
        return result;
    }

    std::string at(const std::string& path) const { return server.getOrigin() + path; }

    LoopbackServer server;
};

TEST_F(HttpClientTest, BringsTheWholeBodyThroughRedirects) {
    const std::string body = "a\0b\xff"s + std::string(HttpClient::kMaxBodySize - 4, 'x');
    server.serve("/old", {.body = "moved", .status = 302, .location = at("/new")});
    server.serve("/new", {.body = body});
    server.serve("/empty", {});

    EXPECT_TRUE(fetch(at("/old")) == body);
    EXPECT_EQ(fetch(at("/empty")), "");
}

TEST_F(HttpClientTest, AnythingButAWholeSuccessfulAnswerIsAFailure) {
    server.serve("/broken", {.body = "sorry", .status = 500});
    server.serve("/half", {.body = "half", .isCutShort = true});
    server.serve("/huge", {.body = std::string(HttpClient::kMaxBodySize + 1, 'x')});
    server.serve("/circle", {.status = 302, .location = at("/circle")});
    server.serve("/fine", {.body = "fine"});

    for (const auto& url : {at("/missing"), at("/broken"), at("/half"), at("/huge"), at("/circle"), at("/fine\0.png"s),
                            std::string(LoopbackServer::kRefusingOrigin), ""s}) {
        EXPECT_FALSE(fetch(url).has_value()) << url;
    }
    EXPECT_EQ(fetch(at("/fine")), "fine");
}

TEST_F(HttpClientTest, ABodyIsRefinedOffTheMainThreadAndAFailureIsNot) {
    server.serve("/fine", {.body = "fine"});
    const auto main = std::this_thread::get_id();
    std::atomic<int> refined = 0;
    const auto refine = [&](const std::string& body) -> HttpClient::Response {
        EXPECT_NE(std::this_thread::get_id(), main);
        ++refined;
        if (body == "fine") return "refined " + body;
        return std::nullopt;
    };
    EXPECT_EQ(fetch(at("/fine"), refine), "refined fine");
    server.serve("/fine", {.body = "rejected"});
    EXPECT_EQ(fetch(at("/fine"), refine), std::nullopt);
    EXPECT_EQ(fetch(at("/missing"), refine), std::nullopt);
    EXPECT_EQ(refined, 2);
}

TEST_F(HttpClientTest, APictureThatMemoryFailsWhileItIsDecodedOrShrunkIsDroppedWithOneWarningAndTheOthersGoOn) {
    Warnings warnings;
    const auto shrunk = [](const std::string& body) { return engine::Bitmap::fitInto(body, 120, 120); };

    // Each is decoded and written by a library of C.
    for (const auto format : {engine::PictureFormat::Png, engine::PictureFormat::Jpeg}) {
        const std::string path = folder.getPath() + "picture";
        // Noise, so that what is written of it comes in many pieces.
        engine::Bitmap noise(400, 300);
        for (int row = 0; row < noise.getHeight(); ++row) {
            for (int column = 0; column < noise.getWidth(); ++column) {
                const auto level = static_cast<std::uint8_t>((column * 7919 + row * 104729) % 251);
                noise.at(column, row) = {level, static_cast<std::uint8_t>(255 - level), 0, 255};
            }
        }
        ASSERT_TRUE(noise.save(path, format));
        const std::string picture = engine::Files::read(path).value_or("");
        const auto whole = shrunk(picture);
        ASSERT_TRUE(whole && *whole != picture);
        server.serve("/short", {.body = picture});
        server.serve("/other", {.body = picture});
        // What the one that memory fails for comes to, beside one that it does not.
        const auto shortOfMemory = [&](const HttpClient::Refine& failing) {
            std::optional<HttpClient::Response> dropped;
            std::optional<HttpClient::Response> other;
            HttpClient::getInstance()->get(
                at("/short"), [&](const auto& response) { dropped = response; }, failing);
            HttpClient::getInstance()->get(
                at("/other"), [&](const auto& response) { other = response; }, shrunk);
            EXPECT_TRUE(repeatUntil(engine::runPostedTasks, [&] { return dropped && other; }));
            EXPECT_TRUE(other && *other == whole);
            return dropped.value_or(std::nullopt);
        };

        // The decoder's surface, of 400 by 300 pixels.
        EXPECT_EQ(shortOfMemory([&](const std::string& body) {
                      const FailingLargeAllocations failing(std::this_thread::get_id(), 256 << 10);
                      return shrunk(body);
                  }),
                  std::nullopt);
        EXPECT_THAT(warnings.take(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(at("/short")),
                                                                         testing::HasSubstr("short of memory"))));

        // Every allocation of the shrink fails in turn, until there is none left to fail.
        for (int ordinal = 1;; ++ordinal) {
            std::atomic<bool> hasFailed = false;
            const auto dropped = shortOfMemory([&, ordinal](const std::string& body) {
                const FailingAllocation failing(ordinal, hasFailed);
                return shrunk(body);
            });
            if (!hasFailed) {
                EXPECT_TRUE(dropped == whole);
                EXPECT_THAT(warnings.take(), testing::IsEmpty());
                EXPECT_GT(ordinal, 3);  // the shrink's own two, and at least one as the encoder writes
                break;
            }
            EXPECT_FALSE(dropped.has_value()) << ordinal;
            EXPECT_THAT(warnings.take(), testing::ElementsAre(testing::HasSubstr(at("/short")))) << ordinal;
        }
    }
}

TEST_F(HttpClientTest, ABodyThatMemoryFailsForIsDroppedWithOneWarningAndTheWorkerGoesOn) {
    Warnings warnings;
    server.serve("/fine", {.body = "fine"});
    std::thread::id worker;
    ASSERT_EQ(fetch(at("/fine"),
                    [&](std::string body) -> HttpClient::Response {
                        worker = std::this_thread::get_id();
                        return body;
                    }),
              "fine");
    // libcurl hands the body over in small pieces, so only the string that gathers them grows this large.
    const std::string large(4 << 20, 'x');
    server.serve("/large", {.body = large});
    {
        const FailingLargeAllocations failing(worker, 1 << 20);
        EXPECT_EQ(fetch(at("/large")), std::nullopt);
    }
    EXPECT_THAT(warnings.take(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(at("/large")),
                                                                     testing::HasSubstr("short of memory"))));
    EXPECT_TRUE(fetch(at("/large")) == large);
    EXPECT_EQ(fetch(at("/fine")), "fine");
}

TEST_F(HttpClientTest, SpeaksNoOtherProtocolEvenWhenRedirected) {
    const std::string file = folder.getPath() + "secret";
    ASSERT_TRUE(engine::Files::writeAtomically(file, "secret"));
    // Sent by gopher, this selector is a valid HTTP request, which the server would count.
    const std::string smuggled = "gopher" + at("/_GET%20/inner%20HTTP/1.0%0d%0a").substr(4);

    for (const auto& url : {"file://" + file, smuggled}) {
        server.serve("/redirect", {.status = 302, .location = url});
        EXPECT_EQ(fetch(url), std::nullopt) << url;
        EXPECT_EQ(fetch(at("/redirect")), std::nullopt) << url;
    }
    EXPECT_EQ(server.countRequests("/inner"), 0);
}

TEST_F(HttpClientTest, EachOfManyRequestsGetsItsOwnAnswerWhileAnotherHangs) {
    server.serve("/silent", {.isHeld = true});
    HttpClient::getInstance()->get(at("/silent"), [](const auto&) { ADD_FAILURE(); });

    constexpr int kCount = 30;
    int answered = 0;
    for (int i = 0; i < kCount; ++i) {
        const std::string path = "/" + std::to_string(i);
        server.serve(path, {.body = path});
        HttpClient::getInstance()->get(at(path), [&answered, path](const auto& response) {
            EXPECT_EQ(response, path);
            ++answered;
        });
    }
    EXPECT_TRUE(repeatUntil(engine::runPostedTasks, [&] { return answered == kCount; }));
}

TEST_F(HttpClientTest, EndingBreaksOffRequestsAndDropsAnswersThatWait) {
    const engine::Ref<engine::Object> held = engine::create<engine::Object>();
    const auto unwanted = [held](const auto&) { ADD_FAILURE() << "answered after the end"; };
    server.serve("/silent", {.isHeld = true});
    // The first address fails at once, so its answer is waiting by the time the server sees the other request.
    HttpClient::getInstance()->get("\0"s, unwanted);
    HttpClient::getInstance()->get(at("/silent"), unwanted);
    ASSERT_TRUE(repeatUntil([] {}, [&] { return server.countRequests("/silent") == 1; }));

    // Far below the read time-out, which is what a client that waited for its requests would take.
    const auto start = std::chrono::steady_clock::now();
    HttpClient::releaseInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));

    server.serve("/silent", {.body = "late"});
    EXPECT_EQ(fetch(at("/silent")), "late");
}

}  // namespace
