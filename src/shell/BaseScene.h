// The base of the shell's own two scenes, the logo and the hall.
#pragma once

#include "engine/scene/Scene.h"

class BaseScene : public engine::Scene {
public:
    // For a scene that loads or frees anything beyond the pictures it holds; neither of the two does.
    virtual void loadRes() {}
    virtual void removeRes() {}
};
