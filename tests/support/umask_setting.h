// Sets the process's file-creation mask for one test, and puts the old one back.
#pragma once

#include <sys/stat.h>

class UmaskSetting {
public:
    explicit UmaskSetting(mode_t mask) : previous_(umask(mask)) {}
    ~UmaskSetting() { umask(previous_); }
    UmaskSetting(const UmaskSetting&) = delete;
    UmaskSetting& operator=(const UmaskSetting&) = delete;

private:
    mode_t previous_;
};
