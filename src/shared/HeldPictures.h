// The sheets and single images of one screen, loaded for as long as this member lives:
//
//     HeldPictures pictures_{"res/hall/pic/hall.plist", "res/hall/bgs/bg_hall.png"};
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class HeldPictures {
public:
    HeldPictures(std::initializer_list<std::string_view> paths = {}) : HeldPictures(std::span(paths)) {}
    explicit HeldPictures(std::span<const std::string_view> paths);
    HeldPictures(const HeldPictures&) = delete;
    HeldPictures& operator=(const HeldPictures&) = delete;
    ~HeldPictures();

    /// A sheet is named by its property list; its image has the same stem.
    void add(std::string_view path);

private:
    std::vector<std::string> paths_;
};
