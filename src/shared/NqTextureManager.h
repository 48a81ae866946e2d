// Counts the users of every sheet and single image: it is loaded for the first and unloaded after the last. Screens use
// it through `HeldPictures`.
#pragma once

#include <map>
#include <string>

#include "engine/core/Singleton.h"
#include "shared/NqTexture.h"

class NqTextureManager : public engine::Singleton<NqTextureManager> {
public:
    void addTextureByPlistFile(const std::string& plistPath, const std::string& imagePath) {
        add(plistPath, plistPath, imagePath);
    }
    void addTextureByImgFile(const std::string& imagePath) { add(imagePath, {}, imagePath); }

    // A path that was not added is ignored.
    void removeTextureByPlistFile(const std::string& plistPath) { removeTextureByKey(plistPath); }
    void removeTextureByImgFile(const std::string& imagePath) { removeTextureByKey(imagePath); }

    /// The use count of all that is loaded, by path.
    std::map<std::string, int> getUseCounts() const;

private:
    void add(const std::string& key, const std::string& plistPath, const std::string& imagePath);
    void removeTextureByKey(const std::string& key);

    std::map<std::string, NqTexture> textures_;
};
