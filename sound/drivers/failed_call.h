// How the layers under the "Core Audio" driver report a library call that failed.
#pragma once

#include "sound/services.h"

inline void report_failed_call(int error, int line, const char* call) {
    SNX_Message("CoreAudioDrv: error %d at line %d:%s\n", error, line, call);
}
