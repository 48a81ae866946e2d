// A start that finds the pictures of the maker's advertisements kept from an earlier run, against one without a
// document, side by side. The pictures are photographs as a camera gives them, much larger than they are drawn.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "Program.h"
#include "engine/graphics/Bitmap.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/TemporaryFolder.h"
#include "loopback/LoopbackServer.h"

using namespace std::chrono_literals;

namespace {

constexpr int kPhotoWidth = 4000;
constexpr int kPhotoHeight = 3000;
constexpr int kButtonCount = 6;
constexpr int kPressedCount = 2;
constexpr int kPosterCount = 4;
constexpr int kRounds = 3;
constexpr auto kDownloadTime = 120s;

/// A sky over a darker ground, soft blots of colour, and the sensor's grain on every channel, so that it compresses
/// as a photograph does.
std::string makePhotograph(std::uint32_t seed) {
    engine::Bitmap photo(kPhotoWidth, kPhotoHeight);
    // The generator below is a xorshift, which would stay at zero forever if it began there. The
    // added 1 keeps seed 0 usable, and the same seed gives the same photograph in each run.
    std::uint32_t state = seed * 2654435761U + 1;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    struct Blot {
        float x, y, radius, r, g, b;
    };
    std::array<Blot, 6> blots{};
    for (Blot& blot : blots) {
        // A braced list is evaluated from left to right, so the draws fall to the fields in a
        // fixed order. Radii range from 300 to 1199 pixels, and the colour shifts from -80 to 79.
        blot = {static_cast<float>(next() % kPhotoWidth),  static_cast<float>(next() % kPhotoHeight),
                300.0f + static_cast<float>(next() % 900), static_cast<float>(next() % 160) - 80,
                static_cast<float>(next() % 160) - 80,     static_cast<float>(next() % 160) - 80};
    }
    for (int row = 0; row < kPhotoHeight; ++row) {
        const float height = static_cast<float>(row) / kPhotoHeight;
        for (int column = 0; column < kPhotoWidth; ++column) {
            // The base colour runs from (90, 110, 200) in the top row towards (210, 200, 80) at
            // the bottom; halfway down it is (150, 155, 140).
            float r = 90 + 120 * height;
            float g = 110 + 90 * height;
            float b = 200 - 120 * height;
            for (const Blot& blot : blots) {
                const float dx = (column - blot.x) / blot.radius;
                const float dy = (row - blot.y) / blot.radius;
                // The weight is 1 at the centre and falls to 0 at the radius. With a radius of
                // 600, a pixel 300 away gets 1 - 0.25 = 0.75, so a red shift of 40 adds 30.
                // Without the lower bound, pixels outside the blot would be shifted the opposite
                // way.
                const float weight = std::max(0.0f, 1 - (dx * dx + dy * dy));
                r += blot.r * weight;
                g += blot.g * weight;
                b += blot.b * weight;
            }
            const auto grain = [&](float channel) {
                // The grain adds -12 to 12. The sum can leave the range of a byte, and converting
                // such a float would be undefined, hence the clamp before the cast.
                const float noisy = channel + static_cast<float>(next() % 25) - 12;
                return static_cast<std::uint8_t>(std::clamp(noisy, 0.0f, 255.0f));
            };
            photo.at(column, row) = {grain(r), grain(g), grain(b), 255};
        }
    }
    const engine::TemporaryFolder folder;
    const std::string path = folder.getPath() + "photo.jpg";
    // An empty result stands for a photograph that could not be written or read back; the
    // benchmark skips its run on it.
    if (!photo.save(path, engine::PictureFormat::Jpeg)) return {};
    return engine::Files::read(path).value_or("");
}

/// Six button advertisements, two of them with a pressed picture, and four posters: twelve photographs.
struct Advertised {
    std::string document;
    std::vector<std::string> names;
};

// Builds the document and the list of picture names in one pass, so that what the document links
// to, what the server offers and what is looked for on disk are the same twelve names.
Advertised advertise(const std::string& origin) {
    Advertised ads;
    // Records the name as a side effect of making its address, so it must be called once for each
    // picture.
    const auto add = [&](const std::string& name) {
        ads.names.push_back(name);
        return fmt::format("{}/ads/{}", origin, name);
    };
    std::vector<std::string> buttons;
    buttons.reserve(kButtonCount);
    for (int i = 0; i < kButtonCount; ++i) {
        const std::string normal = add(fmt::format("button{}.jpg", i));
        // Only buttons 0 and 1 register a second name, which makes 6 + 2 + 4 names with the
        // posters.
        const std::string pressed = i < kPressedCount ? add(fmt::format("button{}_down.jpg", i)) : "";
        buttons.push_back(fmt::format(
            R"({{"nor_ad_url": "{}", "dow_ad_url": "{}", "click_url": "https://a.example/{}"}})", normal, pressed, i));
    }
    std::vector<std::string> posters;
    posters.reserve(kPosterCount);
    for (int i = 0; i < kPosterCount; ++i) {
        posters.push_back(fmt::format(R"({{"ad_img_url": "{}", "click_url": "https://a.example/p{}"}})",
                                      add(fmt::format("poster{}.jpg", i)), i));
    }
    // Doubled braces are literal ones to fmt; the single pairs take the joined lists.
    ads.document = fmt::format(R"({{"channel_setting": {{"in_review_version": "0.0.1", "ad_show_type": 1}},
        "nq_btn_ad": {{"is_ad_enable": true, "ad_list": [{}]}},
        "nq_insterstitial_ad": {{"is_ad_enable": true, "ad_list": [{}]}}}})",
                               fmt::join(buttons, ", "), fmt::join(posters, ", "));
    return ads;
}

bool isEveryPictureKept(const std::string& folder, const std::vector<std::string>& names) {
    // With an error code, a folder that does not exist yet gives an empty iteration instead of an
    // exception, and the search for the names then fails as it should while downloads have not
    // begun.
    std::error_code absent;
    for (const auto& file : std::filesystem::directory_iterator(folder, absent)) {
        if (file.path().filename().string().starts_with(".")) return false;  // a write under way
    }
    // The two are joined as they are, so the folder must end with a slash.
    return std::ranges::all_of(names, [&](const std::string& name) { return engine::Files::isFile(folder + name); });
}

/// From exec to the hall on stage; before it, the logo shows for two seconds of frames.
double millisecondsToHall(const std::string& dataHome, const std::string& server) {
    // The child inherits this process's environment, so the variable has to be right before the
    // Program is made, and absent for a start without a document.
    if (server.empty()) {
        unsetenv("KORVELLO_CONFIG_SERVER");
    } else {
        setenv("KORVELLO_CONFIG_SERVER", server.c_str(), 1);
    }
    const auto start = std::chrono::steady_clock::now();
    Program program("korvello", dataHome);
    // The child has its own copy of the environment by now, so this affects only later starts.
    unsetenv("KORVELLO_CONFIG_SERVER");
    if (!program.waitFor("the hall is on stage")) throw std::runtime_error("no hall");
    // The result is computed before the Program is destroyed, so killing and reaping the child is
    // not in the time.
    return (std::chrono::steady_clock::now() - start) / 1.0ms;
}

/// The aim is 250 ms at most above a start without a document.
void startWithKeptPhotographs(benchmark::State& state) {
    LoopbackServer server;
    // The origin goes into the addresses of the document, so the server has to exist first.
    const Advertised ads = advertise(server.getOrigin());
    for (std::size_t i = 0; i < ads.names.size(); ++i) {
        const std::string photo = makePhotograph(static_cast<std::uint32_t>(i));
        // Checked before any program starts, so an unusable photograph is reported at once.
        if (photo.empty() || photo.size() > engine::HttpClient::kMaxBodySize) {
            return state.SkipWithError("the photograph cannot be served");
        }
        server.serve("/ads/" + ads.names[i], {.body = photo});
    }
    server.serve("/app/korvello/korvello.json", {.body = ads.document});

    const engine::TemporaryFolder dataHome;
    const std::string kept = dataHome.getPath() + "korvello/nq_ad_imgs/";
    {
        // An untimed first run fills the data folder. The block ends that program before the timed
        // starts, which use the same folder.
        setenv("KORVELLO_CONFIG_SERVER", server.getOrigin().c_str(), 1);
        const Program first("korvello", dataHome.getPath());
        unsetenv("KORVELLO_CONFIG_SERVER");
        const auto deadline = std::chrono::steady_clock::now() + kDownloadTime;
        // The folder is polled, and the run is given up after kDownloadTime.
        while (!isEveryPictureKept(kept, ads.names)) {
            if (std::chrono::steady_clock::now() > deadline) return state.SkipWithError("the pictures were not kept");
            std::this_thread::sleep_for(100ms);
        }
    }
    std::uintmax_t keptBytes = 0;
    for (const auto& name : ads.names) keptBytes += std::filesystem::file_size(kept + name);

    // Larger than any real start, so the first round replaces both.
    double without = 1e9;
    double with = 1e9;
    for ([[maybe_unused]] auto iteration : state) {
        // The two kinds of start alternate, so a slow spell of the machine is likely to touch
        // both, and the fastest of each is kept: 2300, 2250 and 2400 ms count as 2250.
        for (int round = 0; round < kRounds; ++round) {
            without = std::min(without, millisecondsToHall(dataHome.getPath(), ""));
            with = std::min(with, millisecondsToHall(dataHome.getPath(), server.getOrigin()));
        }
    }
    state.counters = {{"without_document_ms", without},
                      {"with_document_ms", with},
                      {"above_ms", with - without},
                      {"kept_MiB", static_cast<double>(keptBytes) / (1024 * 1024)}};
}
// One iteration is enough because the rounds repeat inside it. Its own time spans all six starts,
// so the counters hold the result.
BENCHMARK(startWithKeptPhotographs)
    ->Name("program/start_with_kept_photographs")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
