// How much of the window each idle screen draws, against drawing the whole window at the same frame rate. The aim is
// at most 5% on the hall with the example configuration, whose button advertisement pulses on every screen.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "drive/Tour.h"
#include "engine/io/Files.h"
#include "engine/window/Window.h"
#include "loopback/LoopbackServer.h"
#include "promo/NqBtnAdManager.h"
#include "promo/NqChannelData.h"
#include "promo/NqConfigUtils.h"
#include "promo/NqInterstitialManager.h"

namespace {

constexpr double kSettleSeconds = 2;
constexpr double kMeasuredSeconds = 10;

/// The example configuration server on loopback, with its own address in the document.
class ExampleServer {
public:
    ExampleServer() {
        const std::string site = KORVELLO_EXAMPLE_SERVER;
        std::string document = engine::Files::read(site + kDocumentPath).value_or("");
        constexpr std::string_view kPlaceholder = "http://127.0.0.1:8000";
        // The search resumes where the last replacement was made, until no placeholder is left.
        for (auto at = document.find(kPlaceholder); at != std::string::npos; at = document.find(kPlaceholder, at)) {
            document.replace(at, kPlaceholder.size(), server_.getOrigin());
        }
        server_.serve(kDocumentPath, {.body = document});
        for (const auto& file : std::filesystem::directory_iterator(site + "/ads")) {
            const std::string path = "/ads/" + file.path().filename().string();
            server_.serve(path, {.body = engine::Files::read(site + path).value_or("")});
        }
        setenv("KORVELLO_CONFIG_SERVER", server_.getOrigin().c_str(), 1);
    }
    // A copy's destructor would unset the variable while the other object still serves.
    ExampleServer(const ExampleServer&) = delete;
    ExampleServer& operator=(const ExampleServer&) = delete;

    ~ExampleServer() { unsetenv("KORVELLO_CONFIG_SERVER"); }

private:
    static constexpr const char* kDocumentPath = "/app/korvello/korvello.json";

    LoopbackServer server_;
};

bool hasEveryPicture() {
    // Before a document has supplied any addresses, both lists could be empty and the loops below
    // would report success.
    if (NqChannelData::getInstance()->getAdShowType() == 0) return false;
    for (const auto& urls :
         {NqBtnAdManager::getInstance()->getAllAdImgUrl(), NqInterstitialManager::getInstance()->getAllAdImgUrl()}) {
        for (const auto& url : urls) {
            if (!engine::Files::isFile(NqConfigUtils::getImgPath(url).value_or(""))) return false;
        }
    }
    return true;
}

// An aggregate filled by position in kScreens, so the order of its fields matters. A row with only
// a name is a screen with the configuration, no game and no help.
struct IdleScreen {
    std::string_view name;
    bool hasConfiguration = true;
    std::string_view game;  ///< None for the hall.
    bool isHelpOpen = false;
};

// The benchmark's argument is an index into this table, and its range follows the table's size.
const IdleScreen kScreens[] = {
    {"hall", false},
    {"hall"},
    {"gomoku", true, "gomoku"},
    {"halma", true, "halma"},
    {"ludo", true, "ludo"},
    {"reversi", true, "reversi"},
    {"cnchess", true, "cnchess"},
    {"tetris", true, "tetris"},
    {"sudoku", true, "sudoku"},
    {"halma_help", true, "halma", true},
};

// Brings the harness to the screen in the order a player would, and returns false as soon as a
// required step fails. The pictures are awaited first, so that their arrival does not cause
// drawing during the measurement.
bool arrive(Harness& harness, const IdleScreen& screen) {
    if (screen.hasConfiguration && !harness.liveUntil(hasEveryPicture, 20)) return false;
    if (!passLogo(harness)) return false;
    harness.wait(1);
    if (const auto later = harness.find("Later")) harness.tap(later->box.center());  // the news that the hall opens on
    harness.wait(1);
    if (!screen.game.empty()) {
        // A game named in kScreens must be among the routes, as the iterator is used without a
        // test for the end.
        const auto route = std::ranges::find(allRoutes(), screen.game, &Route::game);
        if (!enterGame(harness, *route)) return false;
    }
    if (screen.isHelpOpen) {
        const auto help = harness.find("btn_help.png");
        if (!help) return false;
        harness.tap(help->box.center());
    }
    // Gives the movement of the arrival time to end before frames are counted.
    harness.wait(kSettleSeconds);
    return true;
}

/// Each frame is shown as the main loop shows it, at the window's design size.
void idleScreen(benchmark::State& state) {
    const IdleScreen& screen = kScreens[state.range()];
    std::optional<ExampleServer> server;
    // Made before the harness, so the variable is already set when the harness starts, and
    // destroyed after it, since locals go in reverse order.
    if (screen.hasConfiguration) server.emplace();
    Harness harness;
    engine::Window* window = harness.getWindow();
    if (!window) return state.SkipWithError("no window");
    if (!arrive(harness, screen)) return state.SkipWithError("cannot reach the screen");
    // Shows the settled screen once, so that this drawing falls before the counts are taken.
    harness.present();

    // Kept by value, because the counts go on changing and the difference needs the old ones.
    const engine::Window::Counts before = window->getCounts();
    // An interval of 1/60 s gives 600 frames; rounding keeps a quotient just below that from
    // losing one.
    const long frames = std::lround(kMeasuredSeconds / harness.getApplication().getFrameInterval());
    for ([[maybe_unused]] auto iteration : state) {
        for (long frame = 0; frame < frames; ++frame) {
            harness.step();
            harness.present();
        }
    }
    const engine::Window::Counts& after = window->getCounts();
    // The pixels of drawing everything in each frame. A window of 750 by 1334 has 1,000,500, so
    // 600 frames make 600,300,000, and 30,015,000 drawn pixels would be 5%.
    const double whole = static_cast<double>(window->getPixels().getArea()) * frames * state.iterations();
    state.counters = {
        {"drawn_percent", 100 * static_cast<double>(after.pixels - before.pixels) / whole},
        {"changed_frames_percent",
         100.0 * static_cast<double>(after.frames - before.frames) / static_cast<double>(frames * state.iterations())},
    };
    state.SetLabel(std::string(screen.name) +
                   (screen.hasConfiguration ? ", with the configuration" : ", without a configuration"));
}
// DenseRange includes its upper end, hence the size less one.
BENCHMARK(idleScreen)
    ->Name("redraw/idle")
    ->DenseRange(0, std::size(kScreens) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
