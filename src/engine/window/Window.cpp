#include "engine/window/Window.h"

#include <SDL.h>
#include <dlfcn.h>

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

SDL_Rect toSdl(const PixelBox& box) {
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

/// Whether `word` is one of the words, apart by spaces, of `words`.
bool hasWord(std::string_view words, std::string_view word) {
    for (std::size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) return true;
    }
    return false;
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
    window->chooseKeeping();
    SDL_AddEventWatch(&Window::watchEvent, window.get());
    Texture::setUploader([opened = window.get()](Texture& texture) { opened->upload(texture); });
    return window;
}

Window::~Window() {
    if (renderer_) SDL_DelEventWatch(&Window::watchEvent, this);
    Texture::setUploader(nullptr);
    kept_.reset();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::chooseKeeping() {
    copyToTexture_ = reinterpret_cast<CopyToTexture>(SDL_GL_GetProcAddress("glCopyTexSubImage2D"));
    keeping_ = copyToTexture_ ? Keeping::InTexture : Keeping::Not;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Mesa's X11 drivers copy a part of the frame onto the window, and leave it where it was drawn.
    if (driver == "offscreen" || (driver == "x11" && findCopyToFront())) keeping_ = Keeping::InPlace;
    constexpr std::string_view kWays[] = {"nowhere", "in a texture", "in place"};
    logDebug("the frame is kept {}", kWays[static_cast<int>(keeping_)]);
}

bool Window::findCopyToFront() {
    // Through SDL, a context of EGL's is handed stubs for GLX's functions. Its own library answers only for GLX's.
    void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return false;
    using GetContext = void* (*)();
    using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
    using QueryExtensions = const char* (*)(void* display, int screen);
    const auto getContext = reinterpret_cast<GetContext>(dlsym(library, "glXGetCurrentContext"));
    const auto queryContext = reinterpret_cast<QueryContext>(dlsym(library, "glXQueryContext"));
    const auto queryExtensions = reinterpret_cast<QueryExtensions>(dlsym(library, "glXQueryExtensionsString"));
    glx_.getCurrentDisplay = reinterpret_cast<Glx::GetDisplay>(dlsym(library, "glXGetCurrentDisplay"));
    glx_.getCurrentDrawable = reinterpret_cast<Glx::GetDrawable>(dlsym(library, "glXGetCurrentDrawable"));
    dlclose(library);  // SDL holds it while the window is open
    if (!getContext || !queryContext || !queryExtensions || !glx_.getCurrentDisplay || !glx_.getCurrentDrawable) {
        return false;
    }
    void* context = getContext();
    void* display = glx_.getCurrentDisplay();
    constexpr int kGlxScreen = 0x800C;
    int screen = 0;
    if (!context || !display || queryContext(display, context, kGlxScreen, &screen) != 0) return false;
    const char* extensions = queryExtensions(display, screen);
    if (!extensions || !hasWord(extensions, "GLX_MESA_copy_sub_buffer")) return false;
    copyToFront_ = reinterpret_cast<CopyToFront>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    return copyToFront_ != nullptr;
}

int Window::watchEvent(void* opened, SDL_Event* event) {
    auto& window = *static_cast<Window*>(opened);
    // Where render targets or the device were lost, so may the kept frame have been.
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) window.loseKeptFrame();
    // What was uncovered holds nothing of ours, and a new size moves and stretches everything.
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(window.window_.get()) &&
        (event->window.event == SDL_WINDOWEVENT_EXPOSED || event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        window.invalidate();
    }
    return 0;
}

void Window::loseKeptFrame() {
    shown_.reset();
    kept_.reset();
}

void Window::setIcon(const std::string& path) {
    if (const auto icon = Bitmap::load(path)) SDL_SetWindowIcon(window_.get(), icon->getSurface());
}

bool Window::present(const DrawList& frame) {
    if (shown_ == frame) return false;
    const bool isKept = keepFrame();
    const FrameDamage damage = isKept && isKeptShown_ && shown_ ? findDamage(*shown_, frame, getToPixels(), keptPixels_)
                                                                : FrameDamage{.isWhole = true};
    const std::vector<PixelBox> changed = damage.isWhole ? std::vector{getPixels()} : damage.boxes;
    // Once shown, what the window held is gone, unless it was kept in place.
    if (!damage.isWhole && keeping_ == Keeping::InTexture) showKeptFrame();
    render(frame, damage.isWhole ? std::vector<PixelBox>{} : damage.boxes);
    counts_.pixels += damage.isWhole ? getPixels().getArea() : damage.getArea();
    ++counts_.frames;
    shown_ = frame;

    if (keeping_ == Keeping::InPlace) {
        isKeptShown_ = isKept;
        showInPlace(changed);
    } else {
        isKeptShown_ = isKept && updateKeptFrame(changed);
        SDL_RenderPresent(renderer_.get());
    }
    finishOffscreenFrame();
    return true;
}

Bitmap Window::capture(const DrawList& frame) {
    // Kept in place, the frame shown waits in a texture meanwhile, so that the next frame is drawn onto it as in play.
    const bool isSaved =
        keeping_ == Keeping::InPlace && isKeptShown_ && makeKeptTexture(keptPixels_) && copyIntoKept({keptPixels_});
    render(frame);
    Bitmap whole = readPixels();
    if (isSaved) {
        showKeptFrame();
        SDL_RenderFlush(renderer_.get());
    } else if (keeping_ == Keeping::InPlace) {
        isKeptShown_ = false;
    }
    return whole;
}

Bitmap Window::captureShown() {
    if (keeping_ == Keeping::InTexture && kept_) showKeptFrame();
    return readPixels();
}

void Window::keepInTexture() {
    keeping_ = copyToTexture_ ? Keeping::InTexture : Keeping::Not;
    isKeptShown_ = false;
}

PixelBox Window::getPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {0, 0, width, height};
}

Bitmap Window::readPixels() {
    const PixelBox pixels = getPixels();
    Bitmap bitmap(pixels.right, pixels.bottom);
    const SDL_Surface& target = *bitmap.getSurface();
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, target.format->format, target.pixels, target.pitch) != 0) {
        logError("cannot read the screen: {}", SDL_GetError());
    }
    return bitmap;
}

bool Window::keepFrame() {
    const PixelBox pixels = getPixels();
    if (pixels != keptPixels_) {
        isKeptShown_ = false;
        // Mesa learns of a new size of the window when buffers are swapped. Until then it would draw at the old one,
        // and a copy to the front would shift the frame by the difference.
        SDL_RenderPresent(renderer_.get());
    }
    keptPixels_ = pixels;
    if (keeping_ != Keeping::InTexture) return keeping_ == Keeping::InPlace;
    if (makeKeptTexture(pixels)) return true;
    keeping_ = Keeping::Not;  // every frame is drawn whole from now on
    return false;
}

bool Window::makeKeptTexture(const PixelBox& pixels) {
    int width = 0;
    int height = 0;
    if (kept_ && SDL_QueryTexture(kept_.get(), nullptr, nullptr, &width, &height) == 0 &&
        PixelBox{0, 0, width, height} == pixels) {
        return true;
    }
    kept_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.right,
                                  pixels.bottom));
    // Copied back pixel for pixel, replacing what the window held.
    if (!kept_ || SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE) != 0 ||
        SDL_SetTextureScaleMode(kept_.get(), SDL_ScaleModeNearest) != 0) {
        logError("cannot keep a frame of {} x {}: {}", pixels.right, pixels.bottom, SDL_GetError());
        kept_.reset();
        return false;
    }
    return true;
}

void Window::showInPlace(const std::vector<PixelBox>& boxes) {
    SDL_RenderFlush(renderer_.get());
    if (!copyToFront_) return;  // offscreen, where nothing is shown
    void* display = glx_.getCurrentDisplay();
    const unsigned long drawable = glx_.getCurrentDrawable();
    // OpenGL counts rows from the bottom.
    for (const PixelBox& box : boxes) {
        copyToFront_(display, drawable, box.left, keptPixels_.bottom - box.bottom, box.right - box.left,
                     box.bottom - box.top);
    }
}

void Window::showKeptFrame() {
    // OpenGL counts the rows of the window from the bottom, and the kept frame holds them as it counts them.
    SDL_RenderCopyEx(renderer_.get(), kept_.get(), nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
}

bool Window::updateKeptFrame(const std::vector<PixelBox>& boxes) {
    if (copyIntoKept(boxes)) return true;
    kept_.reset();
    keeping_ = Keeping::Not;
    return false;
}

bool Window::copyIntoKept(const std::vector<PixelBox>& boxes) {
    SDL_RenderFlush(renderer_.get());
    if (SDL_GL_BindTexture(kept_.get(), nullptr, nullptr) != 0) {
        logError("cannot keep the frame: {}", SDL_GetError());
        return false;
    }
    for (const PixelBox& box : boxes) {
        const int fromBottom = keptPixels_.bottom - box.bottom;
        copyToTexture_(kGlTexture2d, 0, box.left, fromBottom, box.left, fromBottom, box.right - box.left,
                       box.bottom - box.top);
    }
    SDL_GL_UnbindTexture(kept_.get());
    return true;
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

Transform Window::getToPixels() const {
    const PixelBox pixels = getPixels();
    return Transform::placing({0, static_cast<float>(pixels.bottom)}, 0,
                              {static_cast<float>(pixels.right) / kWindowSize.width,
                               -static_cast<float>(pixels.bottom) / kWindowSize.height});
}

bool Window::pickQuadsInside(std::size_t first, int vertexCount, const PixelBox& clip) {
    picked_.clear();
    for (int quad = 0; quad + kQuadVertices <= vertexCount; quad += kQuadVertices) {
        const std::span<const Vec2, kQuadVertices> corners(&pixelPositions_[first + quad], kQuadVertices);
        if (reachOf(corners).intersection(clip).isEmpty()) continue;
        for (int i = 0; i < kQuadVertices; ++i) picked_.push_back(quad + i);
    }
    return static_cast<int>(picked_.size()) != vertexCount;
}

void Window::render(const DrawList& frame, const std::vector<PixelBox>& inside) {
    SDL_Renderer* renderer = renderer_.get();
    const Transform toPixels = getToPixels();
    pixelPositions_.clear();
    for (const DrawList::Vertex& vertex : frame.getVertices())
        pixelPositions_.push_back(toPixels.apply(vertex.position));

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    const std::vector<PixelBox> whole{getPixels()};
    if (inside.empty()) SDL_RenderClear(renderer);
    for (const PixelBox& box : inside.empty() ? whole : inside) {
        if (!inside.empty()) {
            // Clearing would ignore the clip, and the last batch's clip would cut the fill.
            SDL_RenderSetClipRect(renderer, nullptr);
            const SDL_Rect area = toSdl(box);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer, &area);
            SDL_SetRenderDrawBlendMode(renderer, premultipliedBlending());
        }
        std::size_t first = 0;
        for (const DrawList::Batch& batch : frame.getBatches()) {
            const PixelBox clip = scissorOf(batch.clip, toPixels).intersection(box);
            SDL_Texture* texture = batch.texture ? upload(*batch.texture) : nullptr;
            const DrawList::Vertex& vertex = frame.getVertices()[first];
            // In part, the renderer is spared the quads that the clip would throw away whole.
            const bool isPicked = !inside.empty() && pickQuadsInside(first, batch.vertexCount, clip);
            if (!clip.isEmpty() && (texture || !batch.texture) && (!isPicked || !picked_.empty())) {
                const SDL_Rect scissor = toSdl(clip);
                SDL_RenderSetClipRect(renderer, &scissor);
                SDL_RenderGeometryRaw(renderer, texture, &pixelPositions_[first].x, sizeof(Vec2),
                                      reinterpret_cast<const SDL_Color*>(&vertex.tint), sizeof vertex, &vertex.source.x,
                                      sizeof vertex, batch.vertexCount, isPicked ? picked_.data() : nullptr,
                                      isPicked ? static_cast<int>(picked_.size()) : 0, sizeof(int));
            }
            first += batch.vertexCount;
        }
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
