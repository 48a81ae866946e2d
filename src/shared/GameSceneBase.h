// The base of a game's scene: it holds the game's pictures, shows its screen, and plays its music, looping, each time
// it comes on stage.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"
#include "shared/HeldPictures.h"

class GameSceneBase : public engine::Scene {
protected:
    GameSceneBase(std::string_view music, std::initializer_list<std::string_view> pictures = {})
        : music_(music), pictures_(pictures) {}

    using Scene::init;
    /// Shows `screen`: one of the game's singletons, which the scene releases when it goes.
    bool init(engine::Node* screen);

private:
    void onEnter() override;

    std::string music_;
    HeldPictures pictures_;
};
