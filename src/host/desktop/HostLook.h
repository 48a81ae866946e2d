// What the desktop host's toasts and dialogs have in common.
#pragma once

#include <string_view>

#include "engine/scene/Label.h"

inline constexpr std::string_view kHostSheet = "res/desktop/desktop.plist";

/// The z-orders on the stage's overlay.
enum HostLayer { kDialogLayer, kForcedDialogLayer, kToastLayer };

/// A label for a text that may come from a server, and so be anything: what the font lacks is left out, and what is
/// far too long is cut.
engine::Label* foreignLabel(std::string_view text, const engine::TextStyle& style);
