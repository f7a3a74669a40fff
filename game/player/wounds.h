// What a player's hits are worth, and what they do to other players.
#pragma once

// The cause of a wound or a death is kByVirus, or caused_by(gun).
inline constexpr int kByVirus = 0;
constexpr int caused_by(int gun) {
    return gun + 1;
}

// Scores the death of an actor for the player. Killing the innocent costs points.
void killscore(int index, int player, int cause);

// Hurts one player, and scores it for the other.
void playerwoundplayer(int victim, int attacker, int cause);

// A groan, about once in 64 times.
void playerpainsound(int player);
