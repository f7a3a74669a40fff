// The editor's console commands.
#pragma once

void register_console_commands();
