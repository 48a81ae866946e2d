#pragma once

#include "bake/sound/Audio.h"

/// The sounds of things on a table, which no instrument makes.
namespace bake {

/// Wood struck once, dying away within `seconds`.
Audio knock(double hertz, double seconds);

/// Stone or glass struck once: harder and brighter than a knock.
Audio clack(double hertz, double seconds);

/// Air that swells and fades while its pitch slides.
Audio whoosh(double fromHertz, double toHertz, double seconds);

}  // namespace bake
