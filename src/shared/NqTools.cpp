/*
 * Stateless helpers, of which the encoder and decoder are a pair: both shift their input into a
 * bit buffer and take it out in units of the other size, so decoding gives back the encoded bytes.
 */
#include "shared/NqTools.h"

#include <fmt/core.h>

#include <cmath>

namespace {

/// Every stored number depends on it: never change it.
constexpr std::string_view kAlphabet = "Kq7vE2mZx9LbT4hWc0RsYf5NjA8uDg1PoV6iHt3BwMeUzkGrCyQnJdXaSlFpIO-_";
constexpr char kFill = '=';
constexpr int kBitsPerCharacter = 6;
constexpr int kBitsPerByte = 8;
constexpr std::size_t kGroupLength = 4;
static_assert(kAlphabet.size() == 1 << kBitsPerCharacter);

}  // namespace

std::string NqTools::nqEncodeData(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        // At most four older bits are still wanted here, so it does no harm that earlier ones are
        // shifted out at the top. The cast keeps a byte above 127 from being sign-extended over
        // them.
        bits = bits << kBitsPerByte | static_cast<unsigned char>(byte);
        for (bitCount += kBitsPerByte; bitCount >= kBitsPerCharacter;) {
            bitCount -= kBitsPerCharacter;
            text += kAlphabet[(bits >> bitCount) % kAlphabet.size()];
        }
    }
    // A single byte leaves two bits over; they are moved up by four to make a second character,
    // and two fill characters complete the group.
    if (bitCount > 0) text += kAlphabet[(bits << (kBitsPerCharacter - bitCount)) % kAlphabet.size()];
    while (text.size() % kGroupLength != 0) text += kFill;
    return text;
}

std::string NqTools::nqDecodeData(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    // The fill is not in the alphabet, so it ends the text too.
    for (const char character : text.substr(0, text.find_first_not_of(kAlphabet))) {
        bits = bits << kBitsPerCharacter | kAlphabet.find(character);
        bitCount += kBitsPerCharacter;
        if (bitCount >= kBitsPerByte) {
            bitCount -= kBitsPerByte;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    // Any bits still in the buffer are the encoder's padding, and are dropped.
    return bytes;
}

std::string NqTools::nqIntToStr(int value) {
    return std::to_string(value);
}

std::string NqTools::secondToStr(int seconds) {
    // Minutes run on past the hour: 3661 seconds give "61:01".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

float NqTools::getRotateAngle(engine::Vec2 from, engine::Vec2 to) {
    constexpr float kDegreesPerRadian = 57.29578F;
    constexpr float kNudge = 1e-37F;  // turns two equal points to the right
    const engine::Vec2 offset = to - from;
    // With x as the first argument the angle counts from straight up. It is taken for the
    // right-hand side, 0 to 180, and the sign is put back below: an offset of (-1, 0) gives 90,
    // then -90.
    const float angle = std::atan2(std::abs(offset.x) + kNudge, offset.y) * kDegreesPerRadian;
    return offset.x < 0 ? -angle : angle;
}
