// The pieces that a picture file is made of, which the picture fuzzer counts and changes.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

/// Where each piece begins: the signature, then PNG's chunks or JPEG's segments, a scan with its coded data and restart
/// markers. What cannot be read as either is the last piece.
std::vector<std::size_t> piecesOf(std::string_view bytes);
