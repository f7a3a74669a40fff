// The lookup behind each layer's ErrorString function.
#pragma once

#include <span>

#include "sound/types.h"

// A caller may pass on a call's failure result in place of an error code; it stands for the layer's stored code.
constexpr int resolve_error_code(int code, int stored) {
    return code == kSoundError || code == kSoundWarning ? stored : code;
}

// `texts` is indexed by error code.
constexpr const char* error_text(int code, std::span<const char* const> texts, const char* unknown) {
    return static_cast<size_t>(code) < texts.size() ? texts[code] : unknown;
}
