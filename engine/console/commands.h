// Console commands: the registry, and the running of a line.
//
// A line holds commands separated by ';', each a name and its arguments separated by spaces; double quotes keep an
// argument together. Names ignore case. Main thread only.
#pragma once

#include <string_view>

#include "engine/base/text.h"               // leading_integer and whole_integer, for handlers
#include "engine/platform/console_hooks.h"  // osdcmdparms, CommandResult, CommandHandler

// Adds a command. A name is letters, digits and '_' and does not begin with a digit. The help text, which may be null,
// is printed when the handler returns ShowHelp; by custom it reads "name <arguments>: what it does".
// 0, also when the name already has this handler; -1 after logging why not.
int OSD_RegisterFunction(const char* name, const char* help, CommandHandler handler);

// Runs the commands of a line. -1 at an unknown name, which drops the rest of the line; else 0.
int OSD_Dispatch(std::string_view line);

// Runs the lines entered since the last call, oldest first, and returns the last one's result. A program calls it once
// per pass of its loop, so that no command runs in the middle of event handling.
int OSD_DispatchQueued();
