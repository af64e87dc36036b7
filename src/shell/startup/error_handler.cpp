/*
 * Interrupts play for each exception it is given, then ends the program with a message if
 * resources or memory ran out, and otherwise returns as if nothing had happened.
 */
#include "shell/startup/error_handler.h"

#include <new>
#include <typeinfo>
#include <utility>

#include "platform/errors.h"

namespace shell {
namespace {

constexpr int kOutOfResourcesText = 33;

}  // namespace

TGlobalErrorHandler::TGlobalErrorHandler(const platform::TResourceLibrary& programResources,
                                         platform::TMessageBoxes& boxes, TActions actions)
    : ProgramResources_(programResources), Boxes_(boxes), Actions_(std::move(actions)) {}

void TGlobalErrorHandler::HandleException(const std::exception& error) {
    Actions_.InterruptGame();

    const std::type_info& type = typeid(error);
    // typeid compares exact types, unlike a catch clause: std::bad_array_new_length derives from
    // std::bad_alloc, yet it matches none of the three.
    const bool outOfResources =
        type == typeid(platform::EOutOfResources) || type == typeid(platform::EResourceNotFound);
    const bool outOfMemory = type == typeid(std::bad_alloc);
    // Whatever failed may fail again while the box is open.
    if (!(outOfResources || outOfMemory) || std::exchange(Ending_, true)) {
        // A dropped exception stops at the left side of the ||, so it leaves Ending_ false for a
        // later fatal one.
        return;
    }
    if (outOfResources) {
        Actions_.ShowErrorWithHelp(ProgramResources_.LoadString(kOutOfResourcesText));
    } else {
        Boxes_.Show(platform::TMessageKind::Error,
                    "Your system is out of memory, Gravok Fracas will now terminate");
    }
    Actions_.Terminate();
}

}  // namespace shell
