/*
 * Hands the command line to the desktop application and returns its exit code.
 */
#include "app/desktop_application.h"

int main(int argc, char** argv) { return quillory::RunDesktopApplication(argc, argv); }
