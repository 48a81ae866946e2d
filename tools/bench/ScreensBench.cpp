// Every screen and dialog that the monkey finds in a game, frame by frame.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "Measure.h"
#include "drive/Monkey.h"
#include "drive/Tour.h"

namespace {

/// Sorts the frames into those that open a scene or a dialog, which it also draws, and the rest.
class TimedHarness : public Harness {
public:
    void step() override {
        const engine::Scene* scene = engine::runningScene();
        const std::size_t layers = scene ? scene->getChildren().size() : 0;
        const Stopwatch stopwatch;
        Harness::step();
        draw();

        // A scene is built in the frame before the one in which it takes the stage.
        const bool isNewScene = engine::runningScene() != scene;
        if (isNewScene || engine::runningScene()->getChildren().size() > layers) {
            present();
            const double building = isNewScene ? std::exchange(lastFrame_, 0) : 0;
            slowestOpening = std::max(slowestOpening, building + stopwatch.getMilliseconds());
        } else if (!isHallRunning()) {
            frames.add(std::exchange(lastFrame_, stopwatch.getMilliseconds()));
        } else {
            lastFrame_ = stopwatch.getMilliseconds();
        }
    }

    FrameTimes frames;
    double slowestOpening = 0;

private:
    double lastFrame_ = 0;
};

/// The aims are 1 ms for a frame and 100 ms for an opening.
void screens(benchmark::State& state) {
    const Route& route = allRoutes()[state.range()];
    TimedHarness harness;
    harness.Harness::step();
    harness.present();  // the logo, for which OpenGL compiles its shaders
    Monkey monkey(harness, 1);
    for ([[maybe_unused]] auto iteration : state) {
        harness.restart();
        harness.step();
        if (!passLogo(harness) || !enterGame(harness, route)) return state.SkipWithError("cannot enter it");
        for (int input = 0; input < 500 && !isHallRunning(); ++input) monkey.play(1);
    }
    state.counters = {{"frame_p99_ms", harness.frames.getPercentile(99)},
                      {"slowest_opening_ms", harness.slowestOpening}};
    state.SetLabel(std::string(route.game));
}
BENCHMARK(screens)->Name("screens")->DenseRange(0, 6)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
