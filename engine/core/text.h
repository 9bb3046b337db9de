#pragma once
// Numbers and dates as text, in the invariant culture.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

// Shortest form that reads back to the same float: 3 -> "3", 0.1 -> "0.1".
std::string Shortest(float value);
std::string Shortest(double value);
// Fixed decimals: FixedDecimals(12.3456, 3) -> "12.346".
std::string FixedDecimals(double value, int decimals);
// Digits only, optional leading minus; no spaces, no overflow.
std::optional<int> ParseInt(std::string_view s);
std::optional<double> ParseDouble(std::string_view s);

// Outside text (a file's key, a script line, a library's message) made fit for one line
// of a message: control characters, C1 controls, bytes that are not UTF-8, backslashes
// and quotes escaped; cut after `limit` bytes of the input with "..." to show the cut.
std::string OneLine(std::string_view s, std::size_t limit = 120);
// The same in double quotes: Quoted("a\nb") -> "\"a\\nb\"".
std::string Quoted(std::string_view s, std::size_t limit = 80);

// The parts one after another, in one allocation: Joined({"(", std::to_string(n), ")"}).
// Also spares GCC 12's false -Wrestrict on a literal + a temporary string.
std::string Joined(std::initializer_list<std::string_view> parts);

// A local date and time to the minute, as "yyyy-MM-dd HH:mm".
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    auto operator<=>(const DateTime&) const = default;

    std::string Format() const; // "yyyy-MM-dd HH:mm"
    static std::optional<DateTime> Parse(std::string_view s);
    // Seconds since 1970-01-01 00:00 of this calendar time (no time zone involved).
    long long ToEpochSeconds() const;
    static DateTime FromEpochSeconds(long long seconds);
    DateTime AddSeconds(long long seconds) const { return FromEpochSeconds(ToEpochSeconds() + seconds); }
};

} // namespace engine::text
