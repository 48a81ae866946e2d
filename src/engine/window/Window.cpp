#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Room for the title bar, which the display's usable bounds do not know about.
constexpr int kTitleBarHeight = 48;

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool startVideo() {
    // Left to itself, SDL would fall back to a driver that shows nothing.
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
            SDL_SetError("there is no display");
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// Without a display nothing is swapped, so frames would pile up undrawn, and hold on to their textures.
void finishOffscreenFrame() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") return;
    if (const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) finish();
}

Size largestFit() {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kWindowSize * 0.5f;
    return kWindowSize * std::min(static_cast<float>(display.w) / kWindowSize.width,
                                  static_cast<float>(display.h - kTitleBarHeight) / kWindowSize.height);
}

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

std::unique_ptr<Window> Window::open(const Settings& settings) {
    std::unique_ptr<Window> window(new Window);
    if (startVideo()) {
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, settings.colorBits);
        }
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, settings.alphaBits);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, settings.depthBits);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, settings.stencilBits);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);

        const Size size = settings.size ? *settings.size : largestFit();
        window->window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               rounded(size.width), rounded(size.height),
                                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    }
    if (window->window_) window->renderer_.reset(SDL_CreateRenderer(window->window_.get(), -1, 0));
    if (!window->renderer_ || SDL_SetRenderDrawBlendMode(window->renderer_.get(), premultipliedBlending()) != 0) {
        logError("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_StopTextInput();  // an input method would otherwise take Esc
    Texture::setUploader([opened = window.get()](Texture& texture) { opened->upload(texture); });
    return window;
}

Window::~Window() {
    Texture::setUploader(nullptr);
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIcon(const std::string& path) {
    if (const auto icon = Bitmap::load(path)) SDL_SetWindowIcon(window_.get(), icon->getSurface());
}

bool Window::present(const DrawList& frame) {
    if (shown_ == frame) return false;
    render(frame);
    SDL_RenderPresent(renderer_.get());
    finishOffscreenFrame();
    shown_ = frame;
    return true;
}

Bitmap Window::capture(const DrawList& frame) {
    render(frame);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    Bitmap bitmap(width, height);
    const SDL_Surface& target = *bitmap.getSurface();
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, target.format->format, target.pixels, target.pitch) != 0) {
        logError("cannot read the screen: {}", SDL_GetError());
    }
    return bitmap;
}

Vec2 Window::toFraction(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height)};
}

SDL_Texture* Window::upload(Texture& texture) {
    if (!texture.bitmap_) return texture.uploaded_.get();

    const SDL_Surface& source = *texture.bitmap_->getSurface();
    SDL_Texture* uploaded =
        SDL_CreateTexture(renderer_.get(), source.format->format, SDL_TEXTUREACCESS_STATIC, source.w, source.h);
    if (!uploaded || SDL_UpdateTexture(uploaded, nullptr, source.pixels, source.pitch) != 0 ||
        SDL_SetTextureBlendMode(uploaded, premultipliedBlending()) != 0) {
        logError("cannot upload a texture of {} x {}: {}", source.w, source.h, SDL_GetError());
    }
    texture.uploaded_.reset(uploaded);
    texture.bitmap_.reset();
    return uploaded;
}

void Window::render(const DrawList& frame) {
    SDL_Renderer* renderer = renderer_.get();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const Transform toPixels = Transform::placing(
        {0, static_cast<float>(height)}, 0,
        {static_cast<float>(width) / kWindowSize.width, -static_cast<float>(height) / kWindowSize.height});

    pixelPositions_.clear();
    for (const DrawList::Vertex& vertex : frame.getVertices())
        pixelPositions_.push_back(toPixels.apply(vertex.position));

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    std::size_t first = 0;
    for (const DrawList::Batch& batch : frame.getBatches()) {
        const Rect clip = toPixels.bounds(batch.clip);
        const SDL_Rect scissor{rounded(clip.origin.x), rounded(clip.origin.y), rounded(clip.size.width),
                               rounded(clip.size.height)};
        SDL_Texture* texture = batch.texture ? upload(*batch.texture) : nullptr;
        const DrawList::Vertex& vertex = frame.getVertices()[first];
        if (!SDL_RectEmpty(&scissor) && (texture || !batch.texture)) {
            SDL_RenderSetClipRect(renderer, &scissor);
            SDL_RenderGeometryRaw(renderer, texture, &pixelPositions_[first].x, sizeof(Vec2),
                                  reinterpret_cast<const SDL_Color*>(&vertex.tint), sizeof vertex, &vertex.source.x,
                                  sizeof vertex, batch.vertexCount, nullptr, 0, 0);
        }
        first += batch.vertexCount;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// OpenGL's libraries keep tables for the life of the process. Unloaded with the window, they would seem to leak them.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}
#endif
