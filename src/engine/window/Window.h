// The window, and the renderer that stretches the design area over it. It must outlive every texture that it has drawn.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/DrawList.h"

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

    /// Shows a frame, unless it is the one that shows already. Answers whether it drew.
    bool present(const DrawList& frame);
    /// Has the next frame drawn whatever it is, as when the window was uncovered or resized.
    void invalidate() { shown_.reset(); }
    /// Draws a frame and reads it back.
    Bitmap capture(const DrawList& frame);

    /// From the window's own coordinates, as the mouse reports them, to fractions of it from the top left.
    Vec2 toFraction(int x, int y) const;

private:
    Window() = default;

    void render(const DrawList& frame);
    SDL_Texture* upload(Texture& texture);

    SdlHandle<SDL_Window> window_;
    SdlHandle<SDL_Renderer> renderer_;
    std::optional<DrawList> shown_;
    std::vector<Vec2> pixelPositions_;
};

}  // namespace engine
