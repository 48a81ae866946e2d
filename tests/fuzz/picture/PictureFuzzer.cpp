// Hands any bytes to each call that a downloaded picture goes through: the size it claims, the check, the shrinking
// into a bound, and loading it once it is kept as a file. Each must answer soon, and they must agree on what is a
// picture.
#include <sanitizer/common_interface_defs.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Pieces.h"
#include "engine/core/Log.h"
#include "engine/graphics/Bitmap.h"
#include "engine/io/TemporaryFolder.h"

using engine::Bitmap;

namespace {

/// A button's, a single pixel, a narrow strip, and one that every picture fits.
constexpr std::array<std::pair<int, int>, 4> kBounds{
    {{120, 120}, {1, 1}, {33, 7}, {Bitmap::kMaxSide, Bitmap::kMaxSide}}};

/// Counted as coverage. The decoders are the system's libraries, built without it, so how each input ends is told
/// here: an input is kept to build on where a decoder refuses it in a new way, or it claims a size of a new order, or
/// holds an order more of pieces, which is how a file grows costly to decode.
__attribute__((used, section("__libfuzzer_extra_counters"))) std::array<std::uint8_t, 4096> outcomes;

void count(const std::string& outcome, std::optional<engine::Size> claimed, std::size_t pieces) {
    const auto order = [](float side) { return std::bit_width(static_cast<std::uint64_t>(side)); };
    const std::size_t shape =
        (claimed ? order(claimed->width) * 64 + order(claimed->height) : 0) * 64 + std::bit_width(pieces);
    std::uint8_t& counter = outcomes[(std::hash<std::string>{}(outcome) ^ shape * 0x9E3779B9u) % outcomes.size()];
    counter = static_cast<std::uint8_t>(counter + (counter < 255));
}

/// Told in the sanitizers' report, which goes on where standard error is closed to the decoders' warnings.
void require(bool holds, const char* what) {
    if (holds) return;
    __sanitizer_report_error_summary(what);
    std::abort();
}

/// Each run keeps the file in a folder of its own, so that runs beside it do not overwrite it.
struct Fuzzing {
    Fuzzing() {
        engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            ++logged;
            // Without the folder's name, which is another in each run.
            message = line;
            if (const auto at = message.find(path); at != std::string::npos) message.erase(at, path.size());
            errors += level == engine::LogLevel::Error;
        });
    }

    void run(std::string_view bytes) {
        const auto claimed = Bitmap::claimedSize(bytes);
        const bool isPicture = Bitmap::isPicture(bytes);
        require(!isPicture || claimed, "a picture that claims no size");

        const auto [width, height] = kBounds[bytes.size() % kBounds.size()];
        const auto fitted = Bitmap::fitInto(bytes, width, height);
        require(fitted.has_value() == isPicture, "fitted unless a picture, or not fitted though one");
        if (fitted && *fitted != bytes) {
            const auto size = Bitmap::claimedSize(*fitted);
            require(size && size->width <= static_cast<float>(width) && size->height <= static_cast<float>(height),
                    "a shrunk picture larger than its bound");
            require(Bitmap::isPicture(*fitted), "a shrunk picture that is no picture");
        }
        require(logged == 0, "a check or a shrinking that logged");

        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        const auto loaded = Bitmap::load(path);
        require(loaded.has_value() == isPicture, "loaded unless a picture, or not loaded though one");
        require(errors == (loaded ? 0 : 1), "a load that logged other than one error for a file it refused");
        if (loaded) {
            const engine::Size size{static_cast<float>(loaded->getWidth()), static_cast<float>(loaded->getHeight())};
            require(claimed == size, "a picture of another size than it claims");
        }
        count(loaded ? "a picture" : message, claimed, piecesOf(bytes).size());
        logged = errors = 0;
    }

    const engine::TemporaryFolder folder;
    const std::string path = folder.getPath() + "picture";
    int logged = 0;
    int errors = 0;
    std::string message;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzing fuzzing;
    try {
        fuzzing.run({reinterpret_cast<const char*>(data), size});
    } catch (const std::bad_alloc&) {
        // As the calls may tell, where a picture is too much for the memory left.
        fuzzing.logged = fuzzing.errors = 0;
    }
    return 0;
}
