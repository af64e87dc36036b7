#pragma once

#include "assets/packing/library_writer.h"

namespace assets {

// The image buttons of the login and new-player forms, each in its three states.
void AddLoginButtons(TLibraryWriter& library);

}  // namespace assets
