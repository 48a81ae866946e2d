// Texts and other nodes side by side on one line, centred on each other. It is anchored at its centre.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

class RichText : public Node {
public:
    RichText() { setAnchor(kCenter); }

    void appendText(std::string_view text, const TextStyle& style);
    /// The node takes as much room as it does at its present scale.
    void appendNode(Node* node);
};

}  // namespace engine
