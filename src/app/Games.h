// The one place that names the seven games.
#pragma once

#include <span>

#include "shell/GameCatalog.h"

/// In the order of the hall's grid.
std::span<const GameEntry> allGames();
