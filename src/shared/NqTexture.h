// One loaded sheet or single image. It is in the engine's caches for as long as this object lives.
#pragma once

#include <string>

class NqTexture {
public:
    /// `plistPath` is empty for a single image.
    NqTexture(std::string plistPath, std::string imagePath);
    NqTexture(const NqTexture&) = delete;
    NqTexture& operator=(const NqTexture&) = delete;
    ~NqTexture() { cleanUpTexture(); }

    int useCount = 0;

private:
    void cleanUpTexture() const;

    std::string plistPath_;
    std::string imagePath_;
};
