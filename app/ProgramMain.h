#pragma once

// The program with its window, tray icon and key: a module of its own, loaded only when a start
// runs the program, so that the commands answered on the terminal (--status every second in a
// panel) load and relocate none of the libraries of the desktop (Qt Widgets, Qt Gui, X11, D-Bus).
inline constexpr char kProgramModuleName[] = "stubwatch_program.so";
inline constexpr char kRunProgram[] = "RunStubwatchProgram";
// RunStubwatchProgram(argc, argv, atLogin): runs the program until it ends and gives its exit code.
using RunProgram = int (*)(int argc, char **argv, bool atLogin);
