/*
 * Takes its size before the picture is placed, as the centre depends on it.
 */
#include "shared/HelpPage.h"

#include <fmt/core.h>

#include "shared/Layout.h"

HelpPage::HelpPage(int index, engine::Size size) {
    setContentSize(size);
    place(this, localSprite(fmt::format("help_page_{}.png", index + 1)));
}
