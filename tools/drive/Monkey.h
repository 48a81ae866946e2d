// A player without a plan: taps, drags, back keys and waits at random, most of them aimed at something that shows.
#pragma once

#include <random>

#include "drive/Harness.h"

class Monkey {
public:
    Monkey(Harness& harness, unsigned seed) : harness_(harness), dice_(seed) {}

    void play(long inputs);

private:
    void act();
    void tap(engine::Vec2 point);
    bool holdsBack();
    float between(float low, float high);
    engine::Vec2 anywhere();
    engine::Vec2 aimAtControl();
    engine::Vec2 aimAtPicture();

    Harness& harness_;
    std::mt19937 dice_;
};
