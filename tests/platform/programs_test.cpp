/*
 * Starts small shell scripts and plain files from a temporary folder, to see which of them run and
 * what a started program receives.
 */
#include "platform/system/programs.h"

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/folders.h"

namespace platform {
namespace {

TEST(StartProgramTest, RunsInItsFolderWithItsArgumentsUntouched) {
    const tests::TTemporaryFolder folder;
    std::ofstream(folder.Path() / "Echo Back") << "#!/bin/sh\necho \"$#:$1\" > answer\n";
    chmod((folder.Path() / "Echo Back").c_str(), S_IRWXU);
    // Opening a pipe for reading waits for a writer, so the test needs no polling for the answer.
    ASSERT_EQ(mkfifo((folder.Path() / "answer").c_str(), S_IRWXU), 0);

    ASSERT_TRUE(StartProgram(folder.Path(), "ECHO BACK", {"a b; $HOME"}));
    std::ifstream answer(folder.Path() / "answer");
    std::string line;
    std::getline(answer, line);
    // One argument arrived, with its space, semicolon and dollar sign intact, so no shell took it
    // apart.
    EXPECT_EQ(line, "1:a b; $HOME");
}

TEST(StartProgramTest, FailsForWhatIsMissingOrNoProgram) {
    const tests::TTemporaryFolder folder;
    // The file exists but has no permission to be executed.
    std::ofstream(folder.Path() / "notes") << "text";
    EXPECT_FALSE(StartProgram(folder.Path(), "missing"));
    EXPECT_FALSE(StartProgram(folder.Path(), "notes"));
}

}  // namespace
}  // namespace platform
