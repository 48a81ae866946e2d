// The games that the hall offers. The application fills it in, so that the hall itself knows no game.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/Singleton.h"

/// The hall's tabs.
enum class GameTagType { All, Board, Casual };

struct GameEntry {
    int id;
    std::string_view name;  ///< Its icon is "icon_<name>.png" and its caption "str_<name>.png".
    GameTagType tab;
    void (*enter)();  ///< Opens its first dialog over the hall, or its own scene.
};

struct GameCatalog : engine::Singleton<GameCatalog> {
    std::span<const GameEntry> games;
};
