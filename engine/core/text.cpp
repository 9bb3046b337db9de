/*
 * Converts numbers, strings and dates to and from text with the same result under any locale.
 * Parsers accept a string only as a whole and report failure as an empty optional. The escaping
 * routines make arbitrary bytes fit on one printable line, and DateTime turns calendar fields into
 * seconds since 1970 and back by pure arithmetic, with no time zone involved.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine::text {

// Gives the fewest digits that parse back to the same float, so 0.1f prints as 0.1, not as the
// longer digits of its double value.
std::string Shortest(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return {buf, r.ptr};
}

std::string Shortest(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return {buf, r.ptr};
}

std::string FixedDecimals(double value, int decimals) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    // A value too long for the buffer, such as 1e100 written out in full, comes back as "0".
    if (r.ec != std::errc{}) return "0";
    return {buf, r.ptr};
}

std::optional<int> ParseInt(std::string_view s) {
    int v = 0;
    if (s.empty()) return std::nullopt;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Stopping short of the end counts as failure, so "12x" is refused, as are "+5", " 5" and
    // values beyond int.
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

namespace {

// Length of the well-formed UTF-8 sequence at `at` that is no C1 control, or 0.
std::size_t PrintableSequence(std::string_view s, std::size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    std::size_t length = lead >= 0xF0 && lead <= 0xF4  ? 4
                         : lead >= 0xE0                ? 3
                         : lead >= 0xC2 && lead < 0xE0 ? 2
                                                       : 0;
    // The length test comes first so the loop below can't read past the end of a cut-off sequence.
    if (length == 0 || at + length > s.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80) return 0;
    if (lead == 0xC2 && static_cast<unsigned char>(s[at + 1]) < 0xA0) return 0; // U+0080..U+009F
    return length;
}

} // namespace

// The limit counts input bytes, not output characters: a, newline, b with limit 2 gives a\n and
// then the dots. Escapes can make the result several times longer than the limit.
std::string OneLine(std::string_view s, std::size_t limit) {
    std::string out;
    std::size_t at = 0;
    while (at < s.size() && at < limit) {
        const auto c = static_cast<unsigned char>(s[at]);
        if (c >= 0x80) {
            if (std::size_t n = PrintableSequence(s, at); n > 0) {
                if (at + n > limit) break; // never half a character
                out.append(s.substr(at, n));
                at += n;
                continue;
            }
        }
        // Exactly one byte is consumed on this path, so a malformed byte prints as hex and
        // decoding starts afresh at the next one.
        ++at;
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c >= 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    // Dots mean input was left over, whether the limit fell between characters or inside one.
    if (at < s.size()) out += "...";
    return out;
}

// OneLine escapes inner quotes, so the outer pair marks the ends clearly. Its temporary string
// lives until Joined has copied it.
std::string Quoted(std::string_view s, std::size_t limit) {
    return Joined({"\"", OneLine(s, limit), "\""});
}

// Adding up the sizes first lets the result be allocated once.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view p : parts) size += p.size();
    std::string out;
    out.reserve(size);
    for (std::string_view p : parts) out += p;
    return out;
}

std::optional<double> ParseDouble(std::string_view s) {
    double v = 0;
    if (s.empty()) return std::nullopt;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::string DateTime::Format() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", year, month, day, hour, minute);
    return buf;
}

static bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
// The month must be 1 to 12, as it indexes the table directly.
static int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    // Exactly "yyyy-MM-dd HH:mm", with an optional ":ss".
    if (s.size() != 16 && s.size() != 19) return std::nullopt;
    auto num = [&](size_t at, size_t len) { return ParseInt(s.substr(at, len)); };
    // The size check above makes these fixed positions valid to read.
    if (s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':') return std::nullopt;
    if (s.size() == 19 && s[16] != ':') return std::nullopt;
    // With digits proven here, ParseInt cannot fail and the dereferences below always have a
    // value; it also keeps out signs such as "-1".
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15})
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
    DateTime d;
    d.year = *num(0, 4);
    d.month = *num(5, 2);
    d.day = *num(8, 2);
    d.hour = *num(11, 2);
    d.minute = *num(14, 2);
    if (s.size() == 19) {
        if (s[17] < '0' || s[17] > '9' || s[18] < '0' || s[18] > '9') return std::nullopt;
        d.second = *num(17, 2);
    }
    // The order matters: the month is checked before DaysInMonth uses it. 2023-02-29 fails here,
    // 2024-02-29 passes.
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month) ||
        d.hour > 23 || d.minute > 59 || d.second > 59)
        return std::nullopt;
    return d;
}

// Days from civil, after Howard Hinnant's public-domain algorithm.
static long long DaysFromCivil(int y, int m, int d) {
    // January and February count as months of the year before, which puts the leap day at the very
    // end of a year that starts in March.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, always 146097 days. For 1970-01-01 the era is 4 and doe is 135080, so
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

long long DateTime::ToEpochSeconds() const {
    return DaysFromCivil(year, month, day) * 86400LL + hour * 3600LL + minute * 60LL + second;
}

DateTime DateTime::FromEpochSeconds(long long seconds) {
    // Rounds towards minus infinity so the remainder is never negative: -1 gives day -1 and 86399
    // s, which is 1969-12-31 23:59:59.
    long long days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    long long rem = seconds - days * 86400;
    long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, so 10 and 11 are January and February and the year below gains
    // one for them.
    const long long mp = (5 * doy + 2) / 153;
    DateTime d;
    d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2));
    d.hour = static_cast<int>(rem / 3600);
    d.minute = static_cast<int>(rem % 3600 / 60);
    d.second = static_cast<int>(rem % 60);
    return d;
}

} // namespace engine::text
