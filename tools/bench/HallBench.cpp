#include "Measure.h"
#include "shell/HallScene.h"

BENCHMARK_CAPTURE(measureOpening, hall, returnToHall)->Name("hall/open")->Unit(benchmark::kMillisecond);
