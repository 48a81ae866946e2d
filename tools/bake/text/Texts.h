#pragma once

#include <array>
#include <map>

#include "bake/Job.h"

namespace bake {

inline constexpr std::array kLanguages = {"en", "zh", "fr", "ru", "ko", "ja"};

/// Each key's text in every language, in the order of `kLanguages`.
using Texts = std::map<std::string, std::array<std::string, kLanguages.size()>>;

/// Merges text tables. Fails on a key given twice, a missing language, or placeholders that differ.
Texts readTexts(Job& job, const std::vector<Path>& tables);

/// Writes the merged tables as one property list for each language.
void bakeTexts(Job& job, const std::vector<Path>& tables);

}  // namespace bake
