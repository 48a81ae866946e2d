// How the benchmarks time frames.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "drive/Harness.h"

/// Real time since it was made.
class Stopwatch {
public:
    double getMilliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class FrameTimes {
public:
    void add(double milliseconds) { times_.push_back(milliseconds); }
    double getPercentile(std::size_t percent);

private:
    std::vector<double> times_;
};

/// An iteration is a frame up to its triangles, and the 99th percentile is reported. The aim for that is 1 ms.
void measureFrames(
    benchmark::State& state, Harness& harness, const std::function<void()>& beforeEach = [] {});
