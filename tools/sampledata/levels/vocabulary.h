// Everything that a legend is written in.
#pragma once

#include "common/map_tags.h"
#include "game/level/sounds.h"
#include "game/level/tiles.h"
#include "tools/sampledata/levels/furnishings.h"
#include "tools/sampledata/levels/machines.h"
#include "tools/sampledata/levels/passages.h"
#include "tools/sampledata/levels/population.h"
