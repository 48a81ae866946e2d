// How the baked fonts set punctuation in each script.
#include <gtest/gtest.h>

#include "engine/text/Font.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class FontTest : public EngineTest {
protected:
    static RenderedText render(std::string_view text, std::string_view font) {
        const TextStyle style{.font = font, .size = kSize, .outline = {kBlack, 2}};
        return *Font::open(style)->render(text, style);
    }

    /// From the first column with ink to the last.
    static int inkWidth(const Bitmap& bitmap) {
        // These starting values let the first inked pixel set both ends. A bitmap without ink
        // gives minus its width.
        int first = bitmap.getWidth();
        int last = -1;
        for (int row = 0; row < bitmap.getHeight(); ++row) {
            for (int column = 0; column < bitmap.getWidth(); ++column) {
                // Alpha alone decides, so the black outline counts as ink just as the fill does.
                if (bitmap.at(column, row).a == 0) continue;
                first = std::min(first, column);
                last = std::max(last, column);
            }
        }
        return last - first + 1;
    }

    static constexpr int kSize = 40;
};

TEST_F(FontTest, LatinAndCyrillicTextHaveProportionalPunctuationAndChineseKeepsItsOwn) {
    const struct {
        std::string_view font;
        const char* text;
        const char* without;  ///< The same without its marks.
        // What the two texts differ by: in the second case two pairs of quotes and the dot make
        // five, while both spaces stay.
        int marks;
        bool isFullWidth;
    } cases[] = {
        {kSystemFont, "aujourd’hui", "aujourdhui", 1, false},
        {kSystemFont, "‘Да’ · “да”", "Да  да", 5, false},
        {kSystemFont, "Impossible d’ouvrir la page.", "Impossible douvrir la page.", 1, false},
        {kSystemFont, "3×3", "33", 1, false},
        {"res/sudoku/fonts/font_pjw.ttc", "aujourd’hui", "aujourdhui", 1, false},
        {"res/sudoku/fonts/font_pjw.ttc", "bloc 3×3", "bloc 33", 1, false},
        {kSystemFont, "“今天”", "今天", 2, true},
    };
    for (const auto& each : cases) {
        const RenderedText with = render(each.text, each.font);
        // The letters are in both texts and cancel out, which leaves the average width that one
        // mark adds.
        const float added = (with.size.width - render(each.without, each.font).size.width) / each.marks;
        if (each.isFullWidth) {
            // At size 40 a full-width mark must add more than 36 and a proportional one less than
            // 24.
            EXPECT_GT(added, 0.9f * kSize) << each.text;
            // The ink check below is left out here, since a full-width mark at either end may
            // leave part of its cell blank.
            continue;
        }
        EXPECT_LT(added, 0.6f * kSize) << each.text;
        // Each stretch is painted where the one before it ends, outline and all.
        EXPECT_NEAR(inkWidth(with.bitmap), with.size.width, 0.15f * kSize) << each.text;
    }
}

}  // namespace
