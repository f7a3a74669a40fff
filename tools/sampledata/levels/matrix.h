// The two maps that lie outside the city.
#pragma once

#include "tools/sampledata/levels/level.h"

namespace sampledata {

// Where the player flies, and lays the seven symbols on their altars.
Level matrix();

// What is seen behind the menu of saved games.
Level load_backdrop();

}  // namespace sampledata
