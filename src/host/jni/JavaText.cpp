/*
 * Converts by way of whole characters: UTF-8 is decoded to UTF-32 and split into UTF-16 units for
 * Java, and the way back joins the units again. Half a surrogate pair coming from Java turns into
 * the replacement character, so the text around it survives.
 */
#include "host/jni/JavaText.h"

#include <vector>

#include "engine/core/Utf8.h"

namespace {

// UTF-16 writes a character from U+10000 on as two surrogates of ten bits each.
constexpr char32_t kFirstPaired = 0x10000;
constexpr jchar kHighSurrogate = 0xD800;
constexpr jchar kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr jchar kSurrogateMask = (1 << kSurrogateBits) - 1;
constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(jchar unit, jchar kind) {
    // Clearing the low ten bits leaves the kind: 0xD83D becomes 0xD800, a high surrogate.
    return (unit & ~kSurrogateMask) == kind;
}

}  // namespace

jstring toJavaString(JNIEnv& env, std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t character : engine::decodeUtf8(text)) {
        if (character < kFirstPaired) {
            units.push_back(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper bits 0x3D give 0xD83D, and its low ten
            // bits 0x200 give 0xDE00.
            units.push_back(kHighSurrogate | (character - kFirstPaired) >> kSurrogateBits);
            units.push_back(kLowSurrogate | (character & kSurrogateMask));
        }
    }
    // An empty vector may have a null data pointer, so it is not passed to NewString.
    return units.empty() ? env.NewStringUTF("") : env.NewString(units.data(), static_cast<jsize>(units.size()));
}

// The string must not be null, as its length is asked for at once.
std::string fromJavaString(JNIEnv& env, jstring string) {
    std::vector<jchar> units(env.GetStringLength(string));
    env.GetStringRegion(string, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const jchar unit = units[i];
        const bool isHigh = isSurrogate(unit, kHighSurrogate);
        // The bounds test comes before the look at the next unit, and the ++i below then consumes
        // that unit.
        if (isHigh && i + 1 < units.size() && isSurrogate(units[i + 1], kLowSurrogate)) {
            characters.push_back(kFirstPaired +
                                 ((unit & kSurrogateMask) << kSurrogateBits | (units[++i] & kSurrogateMask)));
        } else {
            characters += isHigh || isSurrogate(unit, kLowSurrogate) ? kReplacement : unit;
        }
    }
    return engine::encodeUtf8(characters);
}
