// The frames of the loaded sheets. A sheet is a property list that names its `image` and holds `frames`, a dictionary
// of rectangles. Two sheets may use one name: the sheet loaded last is asked first.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/graphics/Texture.h"

namespace engine {

class FrameCache : public Singleton<FrameCache> {
public:
    /// Also loads the sheet's image into the texture cache.
    void addSheet(std::string_view path);
    void removeSheet(std::string_view path);

    /// An empty frame, with an error in the log, if no loaded sheet has that name.
    SpriteFrame getFrame(std::string_view name) const;

private:
    struct Sheet {
        std::string path;
        std::map<std::string, SpriteFrame, std::less<>> frames;
    };

    std::vector<Sheet> sheets_;  ///< The newest first.
};

}  // namespace engine
