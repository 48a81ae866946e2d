/*
 * Bakes small drawings through the BakeTest fixture and checks the sheets that come out, by frame
 * name and by pixel. A test writes its sources, bakes them, and reads a property list and its PNG
 * back through readSheet, which hands out frames keyed by name. A Frame carries the whole sheet's
 * pixels, so a test can also look just outside a frame. What a bake read is checked in its
 * receipt.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <sstream>

#include "BakeTest.h"
#include "bake/Xml.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kBlue = 0xff0000ff;

/// A frame as the game would find it: a window on its sheet's ARGB pixels.
struct Frame {
    int x, y, width, height;
    int stride;
    std::vector<uint32_t> sheet;

    // Column and row count from the frame's top left corner and may be negative. With x 10, y 4
    // and a stride of 100, at(-1, 2) reads index 6 * 100 + 10 - 1 = 609, just left of the frame.
    // An index outside the sheet throws.
    uint32_t at(int column, int row) const { return sheet.at((y + row) * stride + x + column); }

    bool hasInkInColumn(int column) const {
        for (int row = 0; row < height; ++row) {
            if (at(column, row) != 0) return true;
        }
        return false;
    }
};

std::map<std::string, Frame> readSheet(const bake::Path& file) {
    pugi::xml_document list;
    bake::loadXml(list, file);
    const pugi::xml_node root = list.child("plist").child("dict");

    png_image png{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_file(&png, (file.parent_path() / root.child_value("string")).c_str());
    // This is set after the header is read, as that call fills in the file's own format. BGRA
    // bytes, taken as a little-endian word, give 0xAARRGGBB with straight alpha.
    png.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixels(png.width * png.height);
    EXPECT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));

    std::map<std::string, Frame> frames;
    // In a property list a value is the next sibling of its key, here a dict of numbers.
    for (const pugi::xml_node key : root.child("dict").children("key")) {
        std::map<std::string, int> n;
        for (const pugi::xml_node field : key.next_sibling().children("key")) {
            n[field.child_value()] = field.next_sibling().text().as_int();
        }
        frames[key.child_value()] = {n["x"], n["y"], n["width"], n["height"], static_cast<int>(png.width), pixels};
    }
    return frames;
}

// Each n has its own size and its own red: n = 4 is 3 + 28 % 23 = 8 wide, 10 high and 0xff040000
// throughout. The loops run two pixels past every edge, where that colour must continue, so a
// neighbour packed any closer shows up as another red.
TEST_F(BakeTest, PackedFramesKeepTheirSizeTheirStraightAlphaAndAnExtrudedBorder) {
    bakeSource("a.svg", drawing(R"svg(
        <svg id="f{n}.png" data-each="n: 1..20" x="500" width="{3 + n * 7 % 23}" height="{(n + 1) * 2}">
          <rect width="100%" height="100%" fill="rgb({n},0,0)"/></svg>
        <svg id="veil.png" width="4" height="4"><rect width="4" height="4" fill="#fff" opacity=".2"/></svg>)svg"));
    const auto frames = readSheet(resource("sheet.plist"));

    // An opacity of .2 is 0.2 * 255 = 51 = 0x33. Multiplied by its alpha, the white would read
    // 0x33333333 instead.
    EXPECT_EQ(frames.at("veil.png").at(1, 1), 0x33ffffffu);
    for (int n = 1; n <= 20; ++n) {
        const Frame& frame = frames.at("f" + std::to_string(n) + ".png");
        ASSERT_EQ(std::pair(frame.width, frame.height), std::pair(3 + n * 7 % 23, (n + 1) * 2));
        for (int row = -2; row < frame.height + 2; ++row) {
            for (int column = -2; column < frame.width + 2; ++column) {
                ASSERT_EQ(frame.at(column, row), 0xff000000u | n << 16) << n;
            }
        }
    }
}

// Both frames define a gradient called own, and the drawing has a paper as the kit does, so each
// reference has a wrong candidate to fall for. The fragment is named without its folder, and uses
// a #hole that it does not define itself.
TEST_F(BakeTest, AnIdMeansTheNearestThingOfThatNameAndEveryFileReadIsADependency) {
    bake::writeFile(folders_.fragments / "area/points.svg", "<svg><use id='holes' href='#hole' x='10'/></svg>");
    bakeSource("a.svg", drawing(R"svg(
        <defs><rect id="hole" width="10" height="10"/><linearGradient id="paper"><stop stop-color="red"/></linearGradient></defs>
        <svg id="{name}.png" data-each="name color: red #f00; blue #00f" width="20" height="10">
          <linearGradient id="own"><stop stop-color="{color}"/></linearGradient>
          <use href="#hole" fill="currentColor"/><use href="points.svg#holes" fill="url(#own)"/></svg>
        <svg id="panel.png" width="900" height="200"><use href="#panel"/><use href="#hole" fill="url(#paper)"/></svg>)svg"));
    const auto frames = readSheet(resource("sheet.plist"));

    // Column 5 lies in the hole drawn directly, column 15 in the one that the fragment shifts by
    // 10.
    for (const int column : {5, 15}) {
        EXPECT_EQ(frames.at("red.png").at(column, 5), kRed);
        EXPECT_EQ(frames.at("blue.png").at(column, 5), kBlue);
    }
    const Frame& panel = frames.at("panel.png");
    EXPECT_EQ(panel.at(5, 5), kRed);
    // The low byte is blue, which the drawing's red paper would leave at 0.
    EXPECT_GT(panel.at(850, 100) & 0xff, 0xc0u) << "the kit's own paper, stretched to the frame";
    EXPECT_LT(panel.at(880, 100) & 0xff, 0x60u) << "its rim, no wider than before";

    const std::string dependencies = bake::readFile(root_ / "receipts/a.svg.d");
    EXPECT_THAT(dependencies, HasSubstr("fragments/area/points.svg"));
    EXPECT_THAT(dependencies, HasSubstr("kit/kit.svg"));
}

TEST_F(BakeTest, ASheetDependsOnNoDrawingThatItDoesNotUseSoAChangeRebakesOneAlone) {
    const std::string frame = "<svg id='a.png' width='99' height='99'><use href='#round' class='jade'/></svg>";
    bakeSource("neighbour.svg", "<svg xmlns='http://www.w3.org/2000/svg' data-sheet='other.plist'>" + frame + "</svg>");
    bakeSource("own.svg", drawing(frame));

    // Folders are dropped from the words, and "own.svg:" with its colon is the rule's target. The
    // match is exact, so neighbour.svg among the names would fail it.
    std::istringstream words(bake::readFile(root_ / "receipts/own.svg.d"));
    std::vector<std::string> names;
    for (std::string word; words >> word;) names.push_back(bake::Path(word).filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("own.svg:", "own.svg", "kit.svg", "text.styles", "sheet.plist",
                                                     "sheet.png"));
}

// Just go.png gets an _en twin: win.png is marked both, and vs.png has a dash for its English. The
// map sorts its keys, with a dot before an underscore, hence the order expected below.
TEST_F(BakeTest, CaptionsGetTheirTwinsAndShrinkToTheirBox) {
    write("text.styles", "mine | label size=40");
    write("a.captions",
          "go.png | mine | 150x60 | 好 | Continue on\n"
          "win.png | mine both | 200x90 | 胜利 | Victory\n"
          "vs.png | mine left | 120x60 | VS | -\n");
    bakeSource("a.svg", drawing("", "data-captions='a.captions'"));
    const auto frames = readSheet(resource("sheet.plist"));

    ASSERT_THAT(frames, ElementsAre(Key("go.png"), Key("go_en.png"), Key("vs.png"), Key("win.png")));
    EXPECT_NEAR(frames.at("go.png").width, 46, 4);
    EXPECT_EQ(frames.at("vs.png").width, 120);
    const Frame& shrunk = frames.at("go_en.png");
    EXPECT_THAT(shrunk.width, testing::AllOf(testing::Gt(140), testing::Le(150)));
    // A clear outermost column with ink in the fourth, on both sides, means the words fill the box
    // and are not cut off.
    EXPECT_FALSE(shrunk.hasInkInColumn(0) || shrunk.hasInkInColumn(shrunk.width - 1));
    EXPECT_TRUE(shrunk.hasInkInColumn(3) && shrunk.hasInkInColumn(shrunk.width - 4));
}

TEST_F(BakeTest, ALongLineIsSetToItsEnd) {
    bakeSource("a.svg", drawing(R"svg(<svg id="line.png" width="700" height="30">
        <text data-style="ink size=20 left">________________________________________________</text></svg>)svg"));
    EXPECT_TRUE(readSheet(resource("sheet.plist")).at("line.png").hasInkInColumn(500));
}

// The 12 in plain.png reads the same in both languages, so the English sheet must hold two frames,
// not three.
TEST_F(BakeTest, ADrawingWithWordsHasAnEnglishTwinThatMayGoElsewhere) {
    bakeSource("a.svg", drawing(R"svg(
        <svg id="page.png" data-name-en="leaf.png" width="8" height="8">
          <circle r="20" fill="#00f" systemLanguage="en"/><circle r="20" fill="#f00" systemLanguage="zh"/></svg>
        <svg id="button.png" width="200" height="50"><text data-style="ink" data-zh="好">Very well</text></svg>
        <svg id="plain.png" width="200" height="50"><text data-style="ink">12</text></svg>)svg",
                                "data-sheet-en='english.plist'"));
    const auto chinese = readSheet(resource("sheet.plist"));
    const auto english = readSheet(resource("english.plist"));

    ASSERT_THAT(english, ElementsAre(Key("button_en.png"), Key("leaf.png")));
    EXPECT_EQ(chinese.at("page.png").at(4, 4), kRed);
    EXPECT_EQ(english.at("leaf.png").at(4, 4), kBlue);
    EXPECT_FALSE(chinese.at("button.png").hasInkInColumn(40));
    EXPECT_TRUE(english.at("button_en.png").hasInkInColumn(40));
}

// Eleven characters share 198 pixels, 18 each. The colon's cell starts at 180: columns 180 and 197
// must be clear, and 189 inked.
TEST_F(BakeTest, EachCharacterOfAStripKeepsToItsCell) {
    bakeSource("a.svg",
               drawing("<svg id='n.png' width='198' height='40'><text data-style='digits'>0123456789:</text></svg>"));
    const Frame strip = readSheet(resource("sheet.plist")).at("n.png");
    for (int left = 0; left < 198; left += 18) {
        EXPECT_FALSE(strip.hasInkInColumn(left) || strip.hasInkInColumn(left + 17)) << left;
        EXPECT_TRUE(strip.hasInkInColumn(left + 9)) << left;
    }
}

}  // namespace
