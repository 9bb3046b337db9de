#pragma once
// Texts the shell screens build from numbers.
#include <string>

namespace tenfold {

// "DAY 4".
std::string DayText(int day);
// "Free spin: 04:59": minutes and seconds of the remaining time; whole hours are not shown.
std::string FreeSpinLabel(int secondsLeft);
// A level's clock: "01:15", "00:42", "00:07"; minutes take two digits, or more past 99.
std::string ClockText(int seconds);
// The in-game countdown line for `seconds` left, a whole number in red.
std::string CountdownText(float seconds);

} // namespace tenfold
