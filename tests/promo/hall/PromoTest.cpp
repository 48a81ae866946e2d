/*
 * Runs the application against a loopback server that holds an editable copy of the example
 * document. Channel, version and server address reach the program through environment variables,
 * which are set between stopping one run and starting the next. Changes to these members or to the
 * document therefore take effect at the following launch. Calls to the host are recorded and
 * handed out as text, which the tests compare.
 */
#include "promo/hall/PromoTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "promo/NqBtnAdManager.h"
#include "promo/NqChannelData.h"
#include "promo/NqConfigUtils.h"
#include "promo/NqInterstitialManager.h"
#include "shared/Settings.h"
#include "shell/HallScene.h"

using engine::Files;

namespace {

struct QuietHost : Host {
    std::optional<Value> call(const Method& method, const Arguments&) override {
        if (method.name == "getChannelId") return Settings::getChannel();
        if (method.name == "getAppVersion") return Settings::getAppVersion();
        // No value stands for a method that this host does not have, unlike a null value, which is
        // an answer.
        return std::nullopt;
    }
};

// Handles text, flags and whole numbers; `std::get` throws for a value of another kind.
std::string describe(const Host::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return std::to_string(std::get<int>(value));
}

}  // namespace

// A file that cannot be read gives an empty text, not a failure.
std::string PromoTest::readExample(const std::string& path) {
    return Files::read(KORVELLO_EXAMPLE_SERVER + path).value_or("");
}

PromoTest::PromoTest() : document(readExample(kDocumentPath)) {
    settings.writableFolder = folder_.getPath();
    // Points the document's own links, such as those of its pictures, at the loopback server,
    // whose origin is known only at run time.
    edit("http://127.0.0.1:8000", server.getOrigin());
    for (const auto& file : std::filesystem::directory_iterator(KORVELLO_EXAMPLE_SERVER "/ads")) {
        servePicture(file.path().filename());
    }
    server.serve(kDocumentPath, {.body = document});
}

PromoTest::~PromoTest() {
    // The base class stops the program too, but only after this class's members are gone. The run
    // must end while the server, the folder and `calls_` still exist.
    stop();
    for (const char* name : {"KORVELLO_CONFIG_SERVER", "KORVELLO_CHANNEL", "KORVELLO_APP_VERSION"}) unsetenv(name);
}

void PromoTest::launch() {
    stop();  // its requests must not be reading the environment
    setenv("KORVELLO_CONFIG_SERVER", origin.c_str(), 1);
    setenv("KORVELLO_CHANNEL", channel.c_str(), 1);
    setenv("KORVELLO_APP_VERSION", version.c_str(), 1);
    restart();
    if (!hasDesktopHost) Host::install(std::make_unique<RecordingHost>(std::make_unique<QuietHost>(), calls_));
    // Drops the calls of the previous run and those made while starting.
    takeShown();
}

void PromoTest::awaitDocument() {
    // A show type other than 0 is the sign that the document has been applied, so a document that
    // sets it to 0 cannot be awaited this way.
    ASSERT_TRUE(repeatUntil(engine::runPostedTasks, [] { return NqChannelData::getInstance()->getAdShowType() != 0; }));
}

void PromoTest::awaitPictures(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        ASSERT_TRUE(repeatUntil(engine::runPostedTasks, [&] { return Files::isFile(picture(name)); })) << name;
    }
}

void PromoTest::launchIntoHall() {
    launch();
    awaitDocument();
    // The addresses are known only once the document has been applied, hence the order: document,
    // pictures, hall.
    for (const auto& urls :
         {NqBtnAdManager::getInstance()->getAllAdImgUrl(), NqInterstitialManager::getInstance()->getAllAdImgUrl()}) {
        for (const auto& url : urls) awaitPictures({NqConfigUtils::parseFileNameFromUrl(url)});
    }
    enterHall();
    wait(kSettlingSeconds);
}

void PromoTest::returnToHall() {
    engine::replaceScene(engine::create<HallScene>());
    wait(kSettlingSeconds);
}

void PromoTest::edit(const std::string& from, const std::string& to) {
    auto at = document.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    // The search goes on behind the inserted text, because `to` may contain `from`. `overrideWith`
    // replaces `"kiosk":` by a text that ends in `"kiosk":`, and searching from the same place
    // would never end.
    for (; at != std::string::npos; at = document.find(from, at + to.size())) document.replace(at, from.size(), to);
    server.serve(kDocumentPath, {.body = document});
}

void PromoTest::overrideWith(const std::string& sections) {
    // The new section goes in front of the kiosk's, which the document must therefore have. For
    // the channel google the result reads `"google": {...}, "kiosk":`.
    edit(R"("kiosk":)", fmt::format(R"("{}": {{{}}}, "kiosk":)", channel, sections));
}

void PromoTest::servePicture(const std::string& name, bool isHeld) {
    server.serve("/ads/" + name, {.body = readExample("/ads/" + name), .isHeld = isHeld});
}

std::string PromoTest::picture(const std::string& name) const {
    return folder_.getPath() + "nq_ad_imgs/" + name;
}

std::vector<std::string> PromoTest::takeShown() {
    std::vector<std::string> shown;
    for (const HostCall& call : hasDesktopHost ? takeHostCalls() : std::exchange(calls_, {})) {
        // Queries such as `getChannelId` show the player nothing.
        if (call.method.starts_with("get")) continue;
        std::vector<std::string> arguments;
        std::transform(call.arguments.begin(), call.arguments.end(), std::back_inserter(arguments), describe);
        shown.push_back(fmt::format("{}({})", call.method, fmt::join(arguments, ", ")));
    }
    return shown;
}
