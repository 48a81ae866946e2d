// Any error logged during a test fails it, unless the test takes the error here and so shows that it expects it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Starts collecting. The test program's `main` calls it.
void collectLoggedErrors();

/// The errors logged since the last call.
std::vector<std::string> takeLoggedErrors();

/// Takes the logged errors that mention `text`, and answers whether there were any.
bool tookErrorAbout(std::string_view text);
