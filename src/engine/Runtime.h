// One run of the program. While it exists the engine's services can be used; when it ends, every scene, singleton and
// object ends with it.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Language.h"

namespace engine {

/// Where the virtual clock starts in a run that is to repeat exactly: noon of 15 June 2026, UTC.
inline constexpr std::time_t kFixedNoon = 1'781'524'800;

class Runtime {
public:
    struct Settings {
        std::string resourceRoot;
        std::string writableFolder;
        Language language = Language::English;
        std::optional<unsigned> seed;            ///< Without one, every run draws differently.
        std::optional<std::time_t> virtualTime;  ///< Where the virtual clock starts; without one, time is real.
    };

    explicit Runtime(const Settings& settings);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();
};

}  // namespace engine
