// One page of a game's help: the picture "help_page_<index + 1>.png" in the interface language, at its centre.
#pragma once

#include "engine/scene/Node.h"

class HelpPage : public engine::Node {
public:
    HelpPage(int index, engine::Size size);
};
