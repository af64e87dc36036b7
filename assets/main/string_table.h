#pragma once

#include <string_view>

#include "assets/packing/library_writer.h"

namespace assets {

// String 50 of both the main library and the program: the library's file name, the style's name.
constexpr std::string_view kMissingStyleFormat =
    "It seems that %s is corrupted or not present, %s style is not available.";

void AddMainStrings(TLibraryWriter& library);

}  // namespace assets
