// The window, and the renderer that stretches the design area over it. It must outlive every texture that it has drawn.
// It keeps the last frame it showed, and draws onto it again only where the next one differs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/window/FrameDamage.h"

union SDL_Event;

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
    /// Draws a whole frame onto the window and reads it back. The kept frame stays as it was, for the next `present`.
    Bitmap capture(const DrawList& frame);
    /// Reads back the kept frame, which is what the last `present` showed.
    Bitmap captureShown();
    /// Keeps the frame as where the window can be shown only whole: in a texture, from which each frame starts.
    void keepInTexture();
    /// Whether the frame is kept where it is drawn, and only what changed is shown.
    bool isKeptInPlace() const { return keeping_ == Keeping::InPlace; }
    const Counts& getCounts() const { return counts_; }
    /// The pixels of the window.
    PixelBox getPixels() const;

    /// From the window's own coordinates, as the mouse reports them, to fractions of it from the top left.
    Vec2 toFraction(int x, int y) const;

private:
    Window() = default;

    enum class Keeping {
        Not,        ///< Every frame is drawn whole.
        InTexture,  ///< Each frame starts from a copy of the last, and what it changed is copied back.
        InPlace,    ///< What the window draws on is never swapped, and only what changed is shown.
    };

    // OpenGL's own, as SDL has no way to copy between the window and a texture, nor to show part of a frame.
    using CopyToTexture = void (*)(unsigned target, int level, int toX, int toY, int x, int y, int width, int height);
    using CopyToFront = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    struct Glx {
        using GetDisplay = void* (*)();
        using GetDrawable = unsigned long (*)();
        GetDisplay getCurrentDisplay = nullptr;
        GetDrawable getCurrentDrawable = nullptr;
    };
    static constexpr unsigned kGlTexture2d = 0x0DE1;

    void chooseKeeping();
    /// Where the context is certainly GLX's, and its screen can show part of a frame: the function that does it.
    bool findCopyToFront();
    /// Has the next frame drawn whole where what the window holds may be gone: uncovered, resized or lost.
    static int watchEvent(void* opened, SDL_Event* event);
    /// After render targets or the device were lost: the next frame is drawn whole, into a kept texture made again.
    void loseKeptFrame();
    Transform getToPixels() const;
    /// Onto the window, and only inside `inside`, if it has boxes.
    void render(const DrawList& frame, const std::vector<PixelBox>& inside = {});
    /// Makes the kept frame again if it is missing or the window has changed its size. False if there can be none.
    bool keepFrame();
    /// Makes `kept_` again unless it has the size of `pixels`. False, with an error logged, where it cannot.
    bool makeKeptTexture(const PixelBox& pixels);
    /// Leaves in `picked_` the vertices, from `first`, of the quads that may reach into `clip`. False if all may.
    bool pickQuadsInside(std::size_t first, int vertexCount, const PixelBox& clip);
    void showKeptFrame();
    void showInPlace(const std::vector<PixelBox>& boxes);
    /// Copies what the window now holds inside `boxes` into the kept frame, or keeps none from now on if it cannot.
    bool updateKeptFrame(const std::vector<PixelBox>& boxes);
    bool copyIntoKept(const std::vector<PixelBox>& boxes);
    Bitmap readPixels();
    SDL_Texture* upload(Texture& texture);

    SdlHandle<SDL_Window> window_;
    SdlHandle<SDL_Renderer> renderer_;
    /// The frame last shown, drawn onto the window and copied here, so that a frame drawn in part looks exactly as if
    /// it had been drawn whole. Kept in place, it holds that frame only while `capture` draws over it.
    SdlHandle<SDL_Texture> kept_;
    Keeping keeping_ = Keeping::Not;
    CopyToTexture copyToTexture_ = nullptr;
    CopyToFront copyToFront_ = nullptr;
    Glx glx_;
    PixelBox keptPixels_;
    std::optional<DrawList> shown_;
    bool isKeptShown_ = false;  ///< Whether the kept frame holds `shown_`.
    Counts counts_;
    std::vector<Vec2> pixelPositions_;
    std::vector<int> picked_;
};

}  // namespace engine
