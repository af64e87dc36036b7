/*
 * Hands exceptions to the global error handler and checks the ordered record of what it did.
 * Message boxes and the three callbacks write to one list, so a test compares a single sequence.
 * The same handler gets the same exception twice, which shows what a repeat still does.
 */
#include "shell/startup/error_handler.h"

#include <gmock/gmock.h>

#include "assets/program/program_resources.h"
#include "platform/errors.h"
#include "platform/resources/packed_library.h"
#include "tests/support/fake_platform.h"

namespace shell {
namespace {

using testing::ElementsAre;

// What happens, in order, when the exception comes twice.
std::vector<std::string> Handle(const std::exception& error) {
    const auto resources = platform::OpenResourceLibrary(assets::ProgramResources());
    tests::TFakeMessageBoxes boxes;
    // A reference to the boxes' own list, so callbacks and messages interleave in the order they
    // happen.
    std::vector<std::string>& log = boxes.Shown;
    TGlobalErrorHandler handler(
        *resources, boxes,
        {.InterruptGame = [&] { log.emplace_back("interrupt"); },
         .ShowErrorWithHelp = [&](const std::string& text) { log.push_back(text + " [Help]"); },
         .Terminate = [&] { log.emplace_back("end"); }});
    handler.HandleException(error);
    handler.HandleException(error);
    return log;
}

TEST(ErrorHandlerTest, ExhaustionIsReportedOnceAndEndsTheProgram) {
    // The last "interrupt" is the second call: play is interrupted again, without another message
    // or end.
    const auto outOfResources = ElementsAre(
        "interrupt",
        "System out of resources, Pilex Stalvar is not capable of run this time. [Help]", "end",
        "interrupt");
    EXPECT_THAT(Handle(platform::EOutOfResources("")), outOfResources);
    EXPECT_THAT(Handle(platform::EResourceNotFound("Back")), outOfResources);
    EXPECT_THAT(
        Handle(std::bad_alloc()),
        ElementsAre("interrupt", "Your system is out of memory, Gravok Fracas will now terminate",
                    "end", "interrupt"));
}

TEST(ErrorHandlerTest, AnythingElseOnlyInterruptsPlay) {
    EXPECT_THAT(Handle(platform::EReadError()), ElementsAre("interrupt", "interrupt"));
    // This type derives from std::bad_alloc, so the handler must tell it from real exhaustion.
    EXPECT_THAT(Handle(std::bad_array_new_length()), ElementsAre("interrupt", "interrupt"));
}

}  // namespace
}  // namespace shell
