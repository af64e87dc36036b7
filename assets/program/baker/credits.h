#pragma once

#include "assets/packing/library_writer.h"

namespace assets {

// "CreditTopic1" and "CreditName1" onwards, enciphered with the built-in key text.
void AddCredits(TLibraryWriter& library);

}  // namespace assets
