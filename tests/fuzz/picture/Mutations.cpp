// Changes that keep a picture's structure, half the time in place of libFuzzer's own. The decoders are the system's
// libraries, built without coverage, so the fuzzer learns nothing from them: changes made byte by byte rarely reach
// past a file's first checks, while these repeat, drop, move or cut its chunks and segments, claim another size, and
// mend PNG's checksums, as damaged and crafted files from a server do.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Pieces.h"
#include "engine/graphics/Bitmap.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

using Random = std::minstd_rand;

std::size_t below(Random& random, std::size_t limit) {
    return limit == 0 ? 0 : random() % limit;
}

std::uint32_t numberAt(std::string_view bytes, std::size_t at, int length) {
    std::uint32_t number = 0;
    for (int i = 0; i < length; ++i) number = number << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return number;
}

void putNumber(std::string& bytes, std::size_t at, int length, std::uint32_t number) {
    for (int i = length - 1; i >= 0; --i, number >>= 8) bytes[at + i] = static_cast<char>(number & 0xFF);
}

std::uint8_t byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]);
}

/// Another size, stated in the frame of a JPEG or the header of a PNG: often the largest allowed, or just past it.
void claimAnotherSize(std::string& bytes, const std::vector<std::size_t>& starts, Random& random) {
    const auto size = [&] {
        const std::uint32_t sizes[] = {engine::Bitmap::kMaxSide, engine::Bitmap::kMaxSide - 1, 0, 1,
                                       engine::Bitmap::kMaxSide + 1};
        return below(random, 2) == 0 ? sizes[below(random, std::size(sizes))]
                                     : static_cast<std::uint32_t>(1 + below(random, engine::Bitmap::kMaxSide));
    };
    for (const std::size_t start : starts) {
        if (bytes.starts_with(kPngSignature)) {
            if (start + 16 > bytes.size() || bytes.compare(start + 4, 4, "IHDR") != 0) continue;
            putNumber(bytes, start + 8 + below(random, 2) * 4, 4, size());
            if (below(random, 2) == 0) putNumber(bytes, start + 8 + below(random, 2) * 4, 4, size());
            return;
        }
        if (start + 9 > bytes.size() || byteAt(bytes, start) != 0xFF) continue;
        const std::uint8_t code = byteAt(bytes, start + 1);
        if (code < 0xC0 || code > 0xCF || code == 0xC4 || code == 0xC8 || code == 0xCC) continue;
        putNumber(bytes, start + 5 + below(random, 2) * 2, 2, size());
        if (below(random, 2) == 0) putNumber(bytes, start + 5 + below(random, 2) * 2, 2, size());
        return;
    }
}

void changeStructure(std::string& bytes, std::size_t maxSize, Random& random) {
    const std::vector<std::size_t> starts = piecesOf(bytes);
    if (starts.empty()) return;
    const std::size_t piece = below(random, starts.size());
    const std::size_t start = starts[piece];
    const std::size_t end = piece + 1 < starts.size() ? starts[piece + 1] : bytes.size();
    const std::string content = bytes.substr(start, end - start);
    switch (below(random, 5)) {
        case 0: {
            // Up to a thousand times, as many scans as no encoder writes.
            const std::size_t room = (maxSize - std::min(maxSize, bytes.size())) / content.size();
            std::size_t copies = std::min(room, 1 + below(random, std::size_t{1} << below(random, 11)));
            std::string repeated;
            for (repeated.reserve(copies * content.size()); copies > 0; --copies) repeated += content;
            bytes.insert(end, repeated);
            break;
        }
        case 1: bytes.erase(start, content.size()); break;
        case 2: bytes.resize(start + below(random, content.size())); break;
        case 3: {
            bytes.erase(start, content.size());
            const std::size_t target = below(random, starts.size());
            const std::size_t to = target < piece    ? starts[target]
                                   : target == piece ? start
                                                     : starts[target] - content.size();
            bytes.insert(std::min(to, bytes.size()), content);
            break;
        }
        default: claimAnotherSize(bytes, starts, random);
    }
}

std::uint32_t crcOf(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t value = 0; value < 256; ++value) {
            std::uint32_t entry = value;
            for (int bit = 0; bit < 8; ++bit) entry = entry & 1 ? 0xEDB88320u ^ entry >> 1 : entry >> 1;
            entries[value] = entry;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ crc >> 8;
    return crc ^ 0xFFFFFFFFu;
}

/// libpng refuses a header or data whose checksum is wrong, and so would never see what lies in them.
void mendChecksums(std::string& bytes) {
    for (std::size_t at = kPngSignature.size(); at + 12 <= bytes.size();) {
        const std::size_t length = numberAt(bytes, at, 4);
        if (at + 12 + length > bytes.size()) break;
        putNumber(bytes, at + 8 + length, 4, crcOf(std::string_view(bytes).substr(at + 4, 4 + length)));
        at += 12 + length;
    }
}

}  // namespace

std::vector<std::size_t> piecesOf(std::string_view bytes) {
    std::vector<std::size_t> starts{0};
    if (bytes.starts_with(kPngSignature)) {
        for (std::size_t at = kPngSignature.size(); at + 12 <= bytes.size();) {
            starts.push_back(at);
            at += std::size_t{12} + numberAt(bytes, at, 4);
        }
    } else if (bytes.starts_with("\xFF\xD8")) {
        for (std::size_t at = 2; at + 1 < bytes.size() && byteAt(bytes, at) == 0xFF;) {
            starts.push_back(at);
            std::size_t marker = at + 1;
            while (marker + 1 < bytes.size() && byteAt(bytes, marker) == 0xFF) ++marker;  // fill bytes
            const std::uint8_t code = byteAt(bytes, marker);
            const bool hasLength = code != 0x01 && (code < 0xD0 || code > 0xD9);
            if (!hasLength) {
                at = marker + 1;
                continue;
            }
            if (marker + 3 > bytes.size()) break;
            at = marker + 1 + numberAt(bytes, marker + 1, 2);
            if (code != 0xDA) continue;
            // Coded data ends at the first marker that is neither a stuffed zero nor a restart.
            while (at + 1 < bytes.size() && !(byteAt(bytes, at) == 0xFF && byteAt(bytes, at + 1) != 0 &&
                                              (byteAt(bytes, at + 1) < 0xD0 || byteAt(bytes, at + 1) > 0xD7))) {
                ++at;
            }
        }
    }
    std::erase_if(starts, [&](std::size_t start) { return start >= bytes.size(); });
    return starts;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    Random random(seed);
    std::string bytes;
    if (below(random, 2) == 0) {
        bytes.assign(reinterpret_cast<const char*>(data), LLVMFuzzerMutate(data, size, maxSize));
    } else {
        bytes.assign(reinterpret_cast<const char*>(data), size);
        for (std::size_t changes = 1 + below(random, 3); changes > 0; --changes) {
            changeStructure(bytes, maxSize, random);
        }
    }
    if (bytes.starts_with(kPngSignature) && below(random, 8) != 0) mendChecksums(bytes);
    bytes.resize(std::min(bytes.size(), maxSize));
    std::ranges::copy(bytes, data);
    return bytes.size();
}
