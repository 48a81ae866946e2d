/*
 * Makes sprites and labels from names: the local variants first turn a name or key into the
 * interface language's form, then call the plain ones.
 */
#include "shared/Layout.h"

#include "shared/Texts.h"

using namespace engine;

Sprite* sprite(std::string_view name) {
    return isFileName(name) ? Sprite::fromFile(name) : Sprite::fromFrame(name);
}

Sprite* localSprite(std::string_view name) {
    return sprite(localImage(name));
}

Label* label(std::string_view text, const TextStyle& style) {
    return create<Label>(text, style);
}

Label* localLabel(std::string_view key, const TextStyle& style) {
    return label(localText(key), style);
}
