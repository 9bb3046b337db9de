/*
 * Exercises the engine's numeric and text helpers: rotations, vector lengths, rounding and
 * saturation, random ranges, dates, time conversion and quoting. The cases share no state, so they
 * can run in any order. Results are held against literal values, against bounds, or against a
 * second computation that has to agree.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

using namespace engine;

TEST(Rotations, EulerAnglesRoundTripZThenXThenYIntoZeroTo360) {
    const Vector3 cases[] = {{10, 20, 30}, {350, 90.5f, 0}, {45, 180, 270}, {0, 359, 1}};
    for (Vector3 e : cases) {
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        Quaternion again = Quaternion::Euler(back);
        // The angles need not come back equal, since different triples can describe one
        // orientation. They are turned into a rotation again, and the angle between both rotations
        // is measured instead.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), again), 0.1f) << e.x << "," << e.y << "," << e.z;
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
    EXPECT_NEAR(Quaternion::Euler(0, -90, 0).EulerAngles().y, 270.0f, 1e-3f);
    // Z applies first: rolling then yawing turns the right vector differently from the reverse.
    Vector3 r = Quaternion::Euler(0, 90, 90) * Vector3::Right();
    // The roll takes right (1, 0, 0) to up (0, 1, 0), and the yaw about y leaves up alone, so y is
    // 1. Yawing first would put right on the z axis, which the roll leaves alone, and y would be
    // 0.
    EXPECT_NEAR(r.y, 1.0f, 1e-5f);
}

TEST(Vectors, TinyVectorsNormaliseToZero) {
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_NEAR(Vector3(3, 0, 4).Normalized().z, 0.8f, 1e-6f);
}

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
    EXPECT_EQ(mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -5), INT_MIN);
    EXPECT_EQ(SaturatingAdd(10, -3), 7);
    EXPECT_EQ(text::Shortest(3.0f), "3");
    EXPECT_EQ(text::Shortest(0.1f), "0.1");
}

TEST(Random, BoundsFollowTheEngineRules) {
    Random r(7);
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(0, 3);
        EXPECT_GE(v, 0);
        // The integer range leaves out its upper bound, while the float range below may return it.
        EXPECT_LT(v, 3);
        float f = r.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        EXPECT_LE(r.insideUnitSphere().SqrMagnitude(), 1.0f);
    }
    // An empty range gives back its bound rather than failing.
    EXPECT_EQ(r.Range(5, 5), 5);
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(DateTime, ParsesAndFormatsTheInvariantFormat) {
    auto d = text::DateTime::Parse("2026-12-31 23:59");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->AddSeconds(60).Format(), "2027-01-01 00:00");
    EXPECT_EQ(text::DateTime::Parse("2024-02-29 10:00")->AddSeconds(86400).Format(), "2024-03-01 10:00");
    for (const char* bad : {"", "2026-13-01 10:00", "2026-02-30 10:00", "yesterday", "2026-1-1 1:00"})
        EXPECT_FALSE(text::DateTime::Parse(bad)) << bad;
}

TEST(Numbers, SecondsBecomeMicrosecondsSaturatingAtTheEnds) {
    EXPECT_EQ(ToMicros(1.5), 1500000);
    EXPECT_EQ(ToMicros(-0.25), -250000);
    // 1e13 seconds are 1e19 microseconds, more than the roughly 9.22e18 that 64 bits hold.
    EXPECT_EQ(ToMicros(1e13), INT64_MAX);
    EXPECT_EQ(ToMicros(-1e300), INT64_MIN);
    EXPECT_EQ(ToMicros(std::numeric_limits<double>::infinity()), INT64_MAX);
    // NaN is nearer to neither end, so it becomes 0.
    EXPECT_EQ(ToMicros(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Text, OutsideTextIsQuotedOnOneLineAndCut) {
    const struct {
        std::string in;
        // Counted in bytes, not characters: "abé" has three characters but four bytes, so a limit
        // of 3 cuts it, and the cut backs up to 2.
        std::size_t limit;
        std::string out;
    } cases[] = {
        {"plain key", 80, "\"plain key\""},
        {"a\nb\tc\r", 80, "\"a\\nb\\tc\\r\""},
        {"\x1b[31mred\x1b[0m", 80, "\"\\x1B[31mred\\x1B[0m\""},
        {"say \"hi\" \\", 80, "\"say \\\"hi\\\" \\\\\""},
        {"caf\xC3\xA9 \xC2\x9B"
         "2J \xFF",
         80, "\"caf\xC3\xA9 \\xC2\\x9B2J \\xFF\""},
        {std::string(10'000'000, 'k'), 8, "\"kkkkkkkk...\""},
        {"ab\xC3\xA9", 3, "\"ab...\""}, // never half a character
    };
    for (auto& c : cases) EXPECT_EQ(text::Quoted(c.in, c.limit), c.out);
}
