#include "support/Pictures.h"

#include <cstdint>

#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"

std::string makePicture(int width, int height, engine::PictureFormat format) {
    engine::Bitmap bitmap(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const auto grey = static_cast<std::uint8_t>(column * 4 / width * 64);
            bitmap.at(column, row) = {grey, grey, grey, 255};
        }
    }
    const engine::TemporaryFolder folder;
    const std::string path = folder.getPath() + "picture";
    return bitmap.save(path, format) ? engine::Files::read(path).value_or("") : "";
}
