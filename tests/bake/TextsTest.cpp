/*
 * Bakes text tables and a font through BakeTest, then reads the property list back as XML and the
 * font's characters back with HarfBuzz.
 */
#include <hb.h>

#include "BakeTest.h"
#include "bake/Owned.h"
#include "bake/Xml.h"

namespace {

TEST_F(BakeTest, TextTablesMergeIntoOneListForEachLanguage) {
    bake::bakeSources(folders_, root_ / "receipt",
                      {write("a.texts", "# a comment\nlevel | L%d | 关%d | N%d | У%d | 레%d | レ%d"),
                       write("b.texts", "rate | 5% | 5% | 5 % | <5%> & \\more | 5% | 5%")});
    pugi::xml_document list;
    bake::loadXml(list, resource("nqgameinfo_ru.plist"));
    bake::Strings entries;
    // Keys and values are siblings, so this walk lists them by turns. The entry with <, > and &
    // must survive the XML unchanged.
    for (const pugi::xml_node node : list.child("plist").child("dict")) entries.emplace_back(node.child_value());
    EXPECT_EQ(entries, (bake::Strings{"level", "У%d", "rate", "<5%> & \\more"}));
}

TEST_F(BakeTest, AFontKeepsWhatItsAreaShowsAndNoMore) {
    write("a.texts", "k | a | 关 | é | У | 레 | レ");
    write("names.txt", "马\n");
    write("../other/b.texts", "j | a | 棋 | a | a | a | a");
    bakeSource("a.fonts", "f.ttc | noto | area | × @names.txt");

    const bake::Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(resource("f.ttc").c_str()));
    const bake::Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    const bake::Owned<hb_set_t, hb_set_destroy> kept(hb_set_create());
    hb_face_collect_unicodes(face.get(), kept.get());
    // The 7 and the ~ stand in none of the sources, yet must be kept; × comes from the font's own
    // line and 马 from names.txt. 棋 is used in a neighbouring folder alone, so it must be absent.
    for (const char32_t character : std::u32string(U" ~7关éУ레レ×马")) {
        EXPECT_TRUE(hb_set_has(kept.get(), character)) << bake::toUtf8(character);
    }
    EXPECT_FALSE(hb_set_has(kept.get(), U'棋'));
}

}  // namespace
