// The first scene: it shows the logo for two seconds and then gives way to the hall.
#pragma once

#include "shell/BaseScene.h"

class BeginScene : public BaseScene {
public:
    bool init() override;

private:
    void onEnter() override;
    static void enterGameHall();
};
