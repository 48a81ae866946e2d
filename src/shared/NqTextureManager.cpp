/*
 * Keeps one texture object per path together with its use count; creating the object loads the
 * picture and erasing it unloads it.
 */
#include "shared/NqTextureManager.h"

void NqTextureManager::add(const std::string& key, const std::string& plistPath, const std::string& imagePath) {
    // For a known key try_emplace builds nothing, so only the count rises.
    ++textures_.try_emplace(key, plistPath, imagePath).first->second.useCount;
}

void NqTextureManager::removeTextureByKey(const std::string& key) {
    const auto found = textures_.find(key);
    if (found != textures_.end() && --found->second.useCount == 0) textures_.erase(found);
}

std::map<std::string, int> NqTextureManager::getUseCounts() const {
    std::map<std::string, int> counts;
    for (const auto& [key, texture] : textures_) counts[key] = texture.useCount;
    return counts;
}
