// What the remote configuration needs of addresses, member names and version numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NqConfigUtils {
public:
    /// In pixels, which are design units.
    struct PictureBound {
        int width = 0;
        int height = 0;
    };
    /// The largest that downloaded pictures are drawn, and so kept: a button's within its slot, a poster at 80 % of the
    /// window's height however wide that makes it.
    static constexpr PictureBound kButtonBound = {120, 120};
    static constexpr PictureBound kPosterBound = {4096, 1068};

    NqConfigUtils() = delete;

    /// What follows the last slash; empty without one.
    static std::string parseFileNameFromUrl(std::string_view url);
    /// Where downloaded pictures are kept. Ends in a slash.
    static std::string getImgFolder();
    /// The file for the picture at an address. None if its name could lead anywhere but into the folder, or begins with
    /// a dot, as the drafts do that the folder is cleared of.
    static std::optional<std::string> getImgPath(std::string_view url);
    /// True too for an empty address, which needs no picture. A file that does not decode, or is larger than any
    /// picture is kept, is removed, so that the picture is fetched anew; one that memory is short for to decode stays.
    static bool isImgDownloaded(std::string_view url);

    /// The name of a member's English or Chinese twin; in other languages, the name itself.
    static std::string converToLocalKey(std::string_view key);

    /// A separator at the very end adds no empty piece.
    static std::vector<std::string> ffSplit(std::string_view text, std::string_view separator);
    static bool ffIsAllNum(std::string_view text);
    /// Positive if `lhs` is newer, negative if it is older. Pieces that are not numbers decide nothing, and when no
    /// piece decides, the version with more of them is the newer.
    static int compareVersions(std::string_view lhs, std::string_view rhs);
};
