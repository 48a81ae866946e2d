// The real program against a bare window: its start, its memory, and what it costs when it is left alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "Program.h"
#include "drive/Tour.h"
#include "engine/core/Clock.h"
#include "shared/NqSoundEngine.h"

using namespace std::chrono_literals;

namespace {

constexpr std::string_view kFirstFrame = "the first frame is on screen";

double millisecondsToFirstFrame(const std::string& name, const std::string& dataHome) {
    const auto start = std::chrono::steady_clock::now();
    Program program(name, dataHome);
    if (!program.waitFor(kFirstFrame)) throw std::runtime_error(name + " showed nothing");
    return (std::chrono::steady_clock::now() - start) / 1.0ms;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// From exec to the logo on screen. The aim is a ratio of 1.5.
void start(benchmark::State& state) {
    const engine::TemporaryFolder dataHome;
    std::vector<double> bare;
    std::vector<double> ours;
    for ([[maybe_unused]] auto iteration : state) {
        bare.push_back(millisecondsToFirstFrame("bare-window", dataHome.getPath()));
        ours.push_back(millisecondsToFirstFrame("korvello", dataHome.getPath()));
    }
    state.counters = {{"bare_ms", median(bare)}, {"korvello_ms", median(ours)}, {"ratio", median(ours) / median(bare)}};
}
BENCHMARK(start)->Name("program/start")->Iterations(15)->Unit(benchmark::kMillisecond);

/// The most that is resident in a game. The aim is 80 MiB above the bare window.
void memory(benchmark::State& state) {
    const engine::TemporaryFolder dataHome;
    Program bare("bare-window", dataHome.getPath());
    bare.waitFor(kFirstFrame);
    for ([[maybe_unused]] auto iteration : state) {
        const auto kilobytes =
            Program("visit-game", dataHome.getPath(), std::to_string(state.range())).waitFor("resident");
        if (!kilobytes) return state.SkipWithError("the visit failed");
        state.counters = {{"bare_MiB", bare.getResidentMebibytes()},
                          {"above_MiB", std::stod(*kilobytes) / 1024 - bare.getResidentMebibytes()}};
    }
    state.SetLabel(std::string(allRoutes()[state.range()].game));
}
BENCHMARK(memory)->Name("program/memory")->DenseRange(0, 6)->Iterations(1)->Unit(benchmark::kSecond);

/// The hall with the sound off. The aim is 2% of a core, and one frame drawn a second, for the countdown.
void idle(benchmark::State& state) {
    constexpr int kSeconds = 10;
    const engine::TemporaryFolder dataHome;
    {
        auto settings = Harness::defaultSettings();
        settings.writableFolder = dataHome.getPath() + "korvello";
        Harness harness(settings);
        NqSoundEngine::setSoundEnable(false);
        passLogo(harness);

        int drawn = 0;
        for (engine::DrawList last = harness.draw(); engine::Clock::now() < 2 + kSeconds + 0.5; harness.step()) {
            const engine::DrawList& frame = harness.draw();
            drawn += frame != std::exchange(last, frame);
        }
        state.counters["drawn_a_second"] = static_cast<double>(drawn) / kSeconds;
    }

    Program program("korvello", dataHome.getPath());
    program.waitFor(kFirstFrame);
    std::this_thread::sleep_for(3s);
    for ([[maybe_unused]] auto iteration : state) {
        const double before = program.getCpuSeconds();
        std::this_thread::sleep_for(kSeconds * 1s);
        state.counters["cpu_percent"] = 100 * (program.getCpuSeconds() - before) / kSeconds;
    }
}
BENCHMARK(idle)->Name("program/idle_hall")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
