// Goes from the logo through the hall into one game, with OpenGL and the sound device as the real program has them,
// lets the monkey through its screens and dialogs, and prints the most memory that was resident while it did.

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "drive/Monkey.h"
#include "drive/Tour.h"
#include "engine/audio/Audio.h"

namespace {

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    long kilobytes = 0;
    status >> kilobytes;
    return kilobytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 1;
    const Route& route = allRoutes()[std::stoi(argv[1])];
    Harness harness;
    harness.step();
    harness.present();
    engine::Audio::getInstance()->openDevice();
    passLogo(harness);

    Monkey monkey(harness, 1);
    long most = 0;
    for (int input = 0; input < 300; ++input) {
        if (isHallRunning()) {
            harness.present();
            while (engine::runningScene()->getChildren().size() > 1) harness.back();
            if (!enterGame(harness, route)) return 1;
        }
        harness.present();
        most = std::max(most, residentKilobytes());
        monkey.play(1);
    }
    std::fprintf(stderr, "resident %ld\n", most);
}
