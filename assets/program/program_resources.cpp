#include "assets/program/program_resources.h"

// The assembler takes the baked file in as it is, far quicker than the compiler would an array.
asm(".pushsection .rodata\n"
    "kProgramResourcesBegin:\n"
    ".incbin \"" GRAVOK_PROGRAM_RESOURCES
    "\"\n"
    "kProgramResourcesEnd:\n"
    ".popsection\n");

extern "C" {
[[gnu::visibility("hidden")]] extern const uint8_t kProgramResourcesBegin[];
[[gnu::visibility("hidden")]] extern const uint8_t kProgramResourcesEnd[];
}

namespace assets {

platform::TByteView ProgramResources() {
    return {kProgramResourcesBegin, kProgramResourcesEnd};
}

}  // namespace assets
