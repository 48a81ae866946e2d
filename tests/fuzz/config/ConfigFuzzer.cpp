// Applies any bytes as the remote configuration, and then does all that a run does with it short of downloading.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/io/TemporaryFolder.h"
#include "promo/NqBtnAdManager.h"
#include "promo/NqChannelData.h"
#include "promo/NqConfigManager.h"
#include "promo/NqConfigUtils.h"
#include "promo/NqDialogAdManager.h"
#include "promo/NqInterstitialManager.h"
#include "shared/Host.h"

namespace {

/// The channel for which the seed has a section.
struct KioskHost : Host {
    // Any other method gets no value, so the callers' fallbacks run as well.
    std::optional<Value> call(const Method& method, const Arguments&) override {
        if (method.name == "getChannelId") return std::string("kiosk");
        return std::nullopt;
    }
};

// Members are built in the order they are declared, so the folder exists before the runtime takes
// its path, and it outlives the runtime.
struct Program {
    Program() {
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
    }

    engine::TemporaryFolder folder;
    engine::Runtime runtime{{.resourceRoot = folder.getPath(), .writableFolder = folder.getPath()}};
};

// Aborts, which the fuzzer records as a crash, when an address maps to a file that is not directly
// inside the image folder. A path such as "images/../x" normalises to "x" and so differs from
// itself, and one that ends in a slash has no file name. Addresses without a path are skipped.
void requireInsideImageFolder(const std::vector<std::string>& urls) {
    for (const auto& url : urls) {
        const auto path = NqConfigUtils::getImgPath(url);
        if (!path) continue;
        const auto file = std::filesystem::path(path->c_str()).lexically_normal();
        // Appending "" gives the parent a trailing slash, the form in which the folder is
        // compared.
        if (file != *path || !file.has_filename() || file.parent_path() / "" != NqConfigUtils::getImgFolder()) {
            std::abort();
        }
    }
}

void useConfiguration() {
    auto* buttons = NqBtnAdManager::getInstance();
    requireInsideImageFolder(buttons->getAllAdImgUrl());
    requireInsideImageFolder(NqInterstitialManager::getInstance()->getAllAdImgUrl());

    buttons->checkAdReadyStatus();
    buttons->btnAdClicked();
    engine::create<NqBtnAdNode>()->updateBtnNode();
    NqDialogAdManager::getInstance()->showNqDialogAd();
    NqInterstitialManager::getInstance()->showNqInterstitial();
    NqConfigManager::getInstance()->checkUpgrade();
    NqConfigManager::getInstance()->gameOverAndCheck();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built at the first input and kept for all later ones.
    static const Program program;
    // The length alone picks language and host, so the input stays a plain document and repeats
    // exactly: 6 bytes run in French with the kiosk host, 4 in English with it, 9 in French
    // without a host.
    engine::setLanguage(size % 3 == 0 ? engine::Language::French : engine::Language::English);
    Host::install(size % 2 == 0 ? std::make_unique<KioskHost>() : nullptr);

    if (NqConfigManager::getInstance()->applyDocument({data, data + size})) {
        useConfiguration();
        // The store stays open from one input to the next: opening it would take most of the time.
        NqConfigManager::releaseInstance();
        // The managers are dropped so that the next input does not meet what this one left in
        // them.
        NqChannelData::releaseInstance();
        NqBtnAdManager::releaseInstance();
        NqDialogAdManager::releaseInstance();
        NqInterstitialManager::releaseInstance();
    }
    // No main loop runs here to drain the pool, so what it holds would pile up from input to
    // input.
    engine::drainAutoreleasePool();
    return 0;
}
