/*
 * Bakes one source drawing into PNG files and sheets. The constructor adds caption frames to the
 * drawing in memory, so that bake meets them like the frames written there. bakeFrame composes a
 * frame in Chinese, then in English if that would differ, and either saves the picture at once or
 * adds it to a sheet. Sheets are saved after the last frame, when they are complete.
 */
#include "bake/picture/Pictures.h"

#include "bake/Xml.h"
#include "bake/picture/Captions.h"
#include "bake/picture/Composition.h"
#include "bake/picture/Sheet.h"

namespace bake {
namespace {

/// The kit's styles, then those of the source's own area.
TextStyles loadStyles(Job& job, const Path& source) {
    const Path kit = job.assets() / "kit/text.styles";
    // The area is the first folder below the assets: assets/menu/icons/a.svg has its styles in
    // assets/menu. For a source in the kit this is the file above, which the comparison below
    // keeps from being loaded twice.
    const Path area = job.assets() / *source.lexically_relative(job.assets()).begin() / "text.styles";
    TextStyles styles;
    styles.load(job.input(kit));
    if (area != kit && exists(area)) styles.load(job.input(area));
    return styles;
}

class PictureBaker {
public:
    PictureBaker(Job& job, const Path& source) : job_(job), library_(job, source), styles_(loadStyles(job, source)) {
        for (const std::string& table : words(drawing().attribute("data-captions").value())) {
            forEachRow(job.input(source.parent_path() / table),
                       [this](const Strings& row) { addCaptionFrames(drawing(), row, styles_); });
        }
    }

    void bake() {
        // A drawing with a data-file is one picture by itself, and its nested svg elements are not
        // baked as frames.
        if (drawing().attribute("data-file")) return bakeFrame(drawing());
        for (const pugi::xml_node frame : drawing().children("svg")) {
            within(frame.attribute("id").as_string(frame.attribute("data-file").value()), [&] { bakeFrame(frame); });
        }
        for (const auto& entry : sheets_) within(entry.first, [&] { entry.second.save(job_, entry.first); });
    }

private:
    pugi::xml_node drawing() const { return library_.source(); }

    /// A setting of the frame, or else of the whole drawing.
    std::string setting(pugi::xml_node frame, const char* name, const std::string& otherwise = {}) const {
        return frame.attribute(name).as_string(drawing().attribute(name).as_string(otherwise.c_str()));
    }

    void bakeFrame(pugi::xml_node frame) {
        // pugixml's empty() asks if the attribute is missing, not if its value is blank.
        const bool single = !frame.attribute("data-file").empty();
        const std::string name = frame.attribute(single ? "data-file" : "id").value();
        const std::string sheet = setting(frame, "data-sheet");
        if (!name.ends_with(".png")) fail("a frame needs an id or a data-file that ends in .png");
        if (!single && sheet.empty()) fail("a frame needs a data-sheet, on itself or on the drawing");

        const auto deliver = [&](const Composition& composition, const std::string& as, const std::string& into) {
            Image image = composition.render();
            if (image.isBlank() && !frame.attribute("data-blank")) fail("the frame is blank");
            // A picture with a file of its own ignores the sheet name; otherwise the first use of
            // a name creates the sheet.
            single ? image.savePng(job_.output(as)) : sheets_[into].add(as, std::move(image));
        };
        const Composition chinese(library_, styles_, frame, "zh");
        deliver(chinese, name, sheet);
        if (chinese.isLocalized()) {
            deliver(Composition(library_, styles_, frame, "en"), setting(frame, "data-name-en", englishTwinOf(name)),
                    setting(frame, "data-sheet-en", sheet));
        }
    }

    Job& job_;
    Library library_;
    TextStyles styles_;
    std::map<std::string, Sheet> sheets_;
};

}  // namespace

void bakePictures(Job& job, const Path& source) {
    PictureBaker(job, source).bake();
}

}  // namespace bake
