// Matchers for what the programs print and log.
#pragma once

#include <gmock/gmock.h>

#include <string>

// The text holds `part` exactly once: a message said, and not said again by a second output or a second start.
MATCHER_P(HoldsOnce, part,
          std::string(negation ? "does not hold " : "holds ") + "exactly once " +
              testing::PrintToString(std::string(part))) {
    const std::string text(arg), wanted(part);
    const size_t first = text.find(wanted);
    return first != std::string::npos && text.find(wanted, first + 1) == std::string::npos;
}
