#pragma once
// How a marbles level counter sets the match: marbles, the score to reach, open holes.
namespace tenfold {

struct MarbleLevel {
    int numberMarbleInTotal = 4;
    int numberMarbleRequired = 3;
    int numberHoleOpen = 9;
};

// Counters below 1 (a tampered store) play as level 1.
MarbleLevel MarbleLevelFor(int level);

} // namespace tenfold
