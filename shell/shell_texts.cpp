/*
 * Formats numbers into the texts the screens show, with negative times clamped to zero in the two
 * clock formats.
 */
#include "shell/shell_texts.h"

#include <cstdio>

#include "engine/core/text.h"

namespace tenfold {

std::string DayText(int day) {
    return "DAY " + std::to_string(day);
}

std::string FreeSpinLabel(int secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    char buf[16];
    // The second `% 60` drops whole hours: 3725 seconds gives 02:05.
    std::snprintf(buf, sizeof buf, "%02d:%02d", secondsLeft / 60 % 60, secondsLeft % 60);
    return std::string("Free spin: ") + buf;
}

std::string CountdownText(float seconds) {
    return "Game start in <color=\"red\"><size=60>" + engine::text::Shortest(seconds) +
           "</size></color> second";
}

std::string ClockText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[16];
    // Minutes are not wrapped: 6000 seconds gives 100:00. Even the largest 32-bit int fits the
    // buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

} // namespace tenfold
