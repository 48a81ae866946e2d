// The texts of the interface language, and the language's form of a picture's name. Screens use it through
// "shared/Texts.h".
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"

class NqTextManager : public engine::Singleton<NqTextManager> {
public:
    NqTextManager() { loadNqStringData(); }

    /// A key that the table lacks logs an error and gives the empty text.
    std::string getStringByName(std::string_view key) const;
    /// Pictures with words come in Chinese, under the plain name, and in English, with "_en" before the extension.
    static std::string getLocalImg(std::string_view name);

private:
    void loadNqStringData();

    std::map<std::string, std::string, std::less<>> texts_;
};
