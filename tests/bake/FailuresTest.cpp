/*
 * Checks that baking rejects faulty sources with a message a person can act on, and that the audit
 * compares what several bakes produced. The sources are short texts written into BakeTest's
 * scratch project, mostly correct but for one fault, and the tests look for fragments of the
 * message of the bake::Failure thrown. Clashes between sources are tested apart from the table,
 * because they need several sources or receipts at once.
 */
#include <gmock/gmock.h>

#include "BakeTest.h"
#include "bake/Failure.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// All the parts must occur in the one message, in whatever order. Another type of exception does
// not match.
template <typename... Parts>
auto failsWith(const Parts&... parts) {
    return ThrowsMessage<bake::Failure>(AllOf(HasSubstr(parts)...));
}

// The four keys given here suffice for a bake, as the audit test shows with an empty addition. In
// the table, the added key is thus the only fault.
std::string particles(const std::string& more) {
    return "<plist output='p.plist'><dict><key>image</key><string>dot.png</string><key>count</key><integer>3</integer>"
           "<key>life</key><real>1</real><key>startSize</key><real>8</real>" +
           more + "</dict></plist>";
}

TEST_F(BakeTest, AFaultySourceFailsNamingTheFileAndTheFault) {
    const auto frame = [](const std::string& content) {
        return "<svg id='a.png' width='40' height='40'>" + content + "</svg>";
    };
    // Without cx and cy the circle is centred on the frame's corner, so a quarter of it shows and
    // the frame is not blank. With cx='90' and r='9' it would span 81 to 99, outside the 40 units
    // of width.
    const std::string dot = frame("<circle r='9'/>");
    // In 4/4 with quarter notes as the unit, CDEF fills a bar, while CDE is one unit short.
    const std::string tune = "X:1\nM:4/4\nL:1/4\nK:C\n";
    // The fault is the fragment expected in the message besides the file's name. In the rows for
    // .texts, the fourth, fifth and sixth texts after the key are the Russian, Korean and Japanese
    // ones, as the expected messages show.
    const struct {
        std::string file, text, fault;
    } cases[] = {
        {"a.svg", drawing(frame("<circle cx='90' r='9'/>")), "a.png: the frame is blank"},
        {"a.svg", drawing(dot + dot), "a.png is given twice"},
        {"a.svg", drawing(frame("<use href='#nothing'/>")), "nothing is called #nothing"},
        {"a.svg", drawing(frame("<use href='gone.svg#a'/>")), "there is no file"},
        {"a.svg", drawing(frame("<filter id='f'><feDropShadow/></filter><g filter='url(#f)'/>")), "feDropShadow"},
        {"a.svg", drawing(frame("<text data-style='label'>Far too long</text>")), "does not fit"},
        {"a.svg", drawing(frame("<text data-style='digits'>012</text>")), "3 cells do not divide"},
        {"a.svg", drawing(frame("<circle data-each='n: 1..2' r='{m}'/>")), "{m}"},
        {"a.svg", drawing("<svg id='a.png' width='4.5' height='4'/>"), "whole number"},
        {"a.svg", "<svg>\n<g></svg>", "line 2"},
        {"a.captions", "a.png | label | 60x40 | 好 | Far too long for it",
         "a_en.png: \"Far too long for it\" does not fit"},
        {"a.captions", "a.png | label | 60x40 | 好 |", "missing in en"},
        {"a.captions", "a.png | lable | 60x40 | 好 | OK", "\"lable\" is neither"},
        {"a.texts", "k | a | b | c | | e | f", "missing in ru"},
        {"a.texts", "k | a | b | c | d | e", "missing in ja"},
        {"a.texts", "k|a|b|c|d|e|f\nk|a|b|c|d|e|f", ":2: the key k is given twice"},
        {"a.texts", "k | %d | %d | %d | %d | %s | %d", "placeholders differ between en and ko"},
        {"a.texts", "k | %d | %d %d | %d | %d | %d | %d", "placeholders differ between en and zh"},
        {"a.fonts", "f.ttf | noto | | ก", "no glyph for ก"},
        {"a.fonts", "../f.ttf | noto | |", "below the resource root"},
        {"a.sounds", "a.wav", "a.wav: the sound is silent"},
        {"a.sounds", "a.ogg\n0 | 0 | knock 500 0.1", "not a .wav"},
        {"a.sounds", "a.wav\n0 | 0 | note 1 H4 0.1", "\"H4\" is not a note"},
        {"a.sounds", "a.wav\n0 | 0 | synth 0 sine 440", "a sound is one of"},
        {"a.sounds", "a.wav -20\n0 | 0 | knock 500 0.1", "a.wav: its loudness of the loudest 400 ms is -4"},
        {"a.sounds", "a.wav 9\n0 | 0 | note 11 C5 1", "outside -30 to -13"},
        {"a.abc", "% loop: a.mp3\n" + tune + "CDEF|\n", "at least 40 s"},
        {"a.abc", "% once: a.mp3\n" + tune + "CDEF|CDE|CDEF|CDEF|\n", "time units"},
        {"a.plist", particles("<key>sped</key><real>1</real>"), "sped: no such key"},
        {"a.plist", particles("<key>life</key><real>2</real>"), "life is given twice"},
    };
    for (const auto& faulty : cases) {
        const auto attempt = [&] {
            // Captions are baked through a drawing that refers to them, so the table is written
            // first and b.svg then names it. The message must still blame a.captions, not the
            // drawing.
            if (!faulty.file.ends_with(".captions")) return bakeSource(faulty.file, faulty.text);
            write(faulty.file, faulty.text);
            return bakeSource("b.svg", drawing("", "data-captions='a.captions'"));
        };
        EXPECT_THAT(attempt, failsWith(faulty.file, faulty.fault)) << faulty.text;
    }
}

TEST_F(BakeTest, TwoAreasCannotShareATextKey) {
    // bakeSource handles one source at a time, so both tables are written first and passed to a
    // single bake.
    const std::vector tables = {write("a.texts", "k|a|b|c|d|e|f"), write("../other/b.texts", "k|a|b|c|d|e|f")};
    EXPECT_THAT([&] { bake::bakeSources(folders_, root_ / "receipt", tables); },
                failsWith("a.texts", "b.texts", "given twice"));
}

TEST_F(BakeTest, TheAuditFindsClashesAndGapsAndRemovesWhatIsNoLongerMade) {
    const std::string dot = drawing("<svg data-file='dot.png' width='4' height='4'><circle r='9'/></svg>");
    // Both bakes succeed although they make the same dot.png; the clash shows only when the audit
    // sees the two receipts together.
    const bake::Path first = bakeSource("a.svg", dot);
    const bake::Path second = bakeSource("b.svg", dot);
    const bake::Path burst = bakeSource("p.plist", particles(""));

    EXPECT_THAT([&] { bake::audit(folders_.resources, {first, second}); }, failsWith("dot.png", "a.svg", "b.svg"));
    // The particles use dot.png as their image, and this receipt alone does not account for it,
    // even though the file is there from the earlier bakes.
    EXPECT_THAT([&] { bake::audit(folders_.resources, {burst}); }, failsWith("p.plist", "no source makes dot.png"));

    // With only the first receipt passed, p.plist no longer belongs to a source and is deleted,
    // while dot.png stays.
    bake::audit(folders_.resources, {first});
    EXPECT_TRUE(exists(resource("dot.png")));
    EXPECT_FALSE(exists(resource("p.plist")));
}

}  // namespace
