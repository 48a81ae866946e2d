// The window, and the renderer that stretches the design area over it. It must outlive every texture that it has drawn.
// It keeps the last frame it showed, and draws onto it again only where the next one differs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/window/FrameDamage.h"

namespace engine {

class Window {
public:
    struct Settings {
        std::string title;
        std::optional<Size> size;  ///< By default, the largest of the design's shape that fits the display.

        // Bits of the OpenGL frame buffer.
        int colorBits = 8;
        int alphaBits = 8;
        int depthBits = 0;
        int stencilBits = 0;
    };

    /// Null, with one line in the log, where there is no display or no OpenGL.
    static std::unique_ptr<Window> open(const Settings& settings);
    ~Window();

    void setIcon(const std::string& path);

    /// What has been drawn since the window opened.
    struct Counts {
        long frames = 0;  ///< Shown, not counting those equal to the last.
        long pixels = 0;  ///< Drawn onto the kept frame.
    };

    /// Shows a frame, unless it is the one that shows already. Answers whether it drew.
    bool present(const DrawList& frame);
    /// Has the next frame drawn whole, as when the window was uncovered or resized.
    void invalidate() { shown_.reset(); }
    /// Draws a whole frame straight onto the window and reads it back.
    Bitmap capture(const DrawList& frame);
    /// Reads back the kept frame, which is what the last `present` showed.
    Bitmap captureShown();
    const Counts& getCounts() const { return counts_; }
    /// The pixels of the window.
    PixelBox getPixels() const;

    /// From the window's own coordinates, as the mouse reports them, to fractions of it from the top left.
    Vec2 toFraction(int x, int y) const;

private:
    Window() = default;

    Transform getToPixels() const;
    /// OpenGL's own, as SDL has no way to copy from the window into a texture.
    using CopyToTexture = void (*)(unsigned target, int level, int toX, int toY, int x, int y, int width, int height);
    static constexpr unsigned kGlTexture2d = 0x0DE1;

    /// Onto the window, and only inside `inside`, if it has boxes.
    void render(const DrawList& frame, const std::vector<PixelBox>& inside = {});
    /// Makes the kept frame again if it is missing or the window has changed its size. False if there can be none.
    bool keepFrame();
    void showKeptFrame();
    /// Copies what the window now holds inside `boxes` into the kept frame.
    bool updateKeptFrame(const std::vector<PixelBox>& boxes);
    Bitmap readPixels();
    SDL_Texture* upload(Texture& texture);

    SdlHandle<SDL_Window> window_;
    SdlHandle<SDL_Renderer> renderer_;
    /// The frame last shown, drawn onto the window and copied here, so that a frame drawn in part looks exactly as if
    /// it had been drawn whole.
    SdlHandle<SDL_Texture> kept_;
    CopyToTexture copyToTexture_ = nullptr;
    PixelBox keptPixels_;
    std::optional<DrawList> shown_;
    bool isKeptShown_ = false;  ///< Whether the kept frame holds `shown_`.
    Counts counts_;
    std::vector<Vec2> pixelPositions_;
};

}  // namespace engine
