// The game's own orderly stop is a legal outcome of an input. A target that plays the game catches it.
#pragma once

// Thrown where the game calls crashgame.
struct FatalStop {};
