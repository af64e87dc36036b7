/*
 * Passes the command line and TProgram::Run to DesktopMain, and exits with its result.
 */
#include "shell/startup/desktop_main.h"
#include "shell/startup/program.h"

int main(int argc, char** argv) {
    return shell::DesktopMain(argc, argv, &shell::TProgram::Run);
}
