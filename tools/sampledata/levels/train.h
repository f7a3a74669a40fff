// The subway's train.
#pragma once

#include "tools/sampledata/levels/level.h"

namespace sampledata {

// Of each doorway of the car, along the track. The doors have 40 tics to close before the train leaves, which is not
// enough for wider ones.
inline constexpr int32_t kTrainDoorWidth = 896;

struct TrainStop {
    int column;  // of the cell at which the doors come to rest
    int map;     // the stop is used in the missions that this map belongs to
};

// Puts a car on a track that is two cells wide and runs east and west. `cell` is in the track's northern row, and is
// where the doors are at first.
void add_train(Level& level, Point2 cell, const std::vector<TrainStop>& stops);

}  // namespace sampledata
