/*
 * Checks that the guard macros leave a function early with a warning, and only when their
 * condition holds. Both helpers take their text from Message, which counts its calls in built, so
 * text made needlessly shows up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace {

int built = 0;

std::string Message() {
    ++built;
    return "guard: nothing to act on";
}

void Guarded(bool missing, int& reached) {
    WARN_RETURN_IF(missing, Message());
    ++reached;
}

int GuardedValue(bool missing) {
    WARN_RETURN_VALUE_IF(missing, -1, Message());
    return 7;
}

} // namespace

TEST(WarnReturnIf, WarnsAndReturnsOnlyWhenTheConditionHoldsAndBuildsTheMessageOnlyThen) {
    for (bool missing : {false, true}) {
        engine::Log::ClearRecent();
        built = 0;
        int reached = 0;
        Guarded(missing, reached);
        EXPECT_EQ(reached, missing ? 0 : 1) << missing;
        EXPECT_EQ(GuardedValue(missing), missing ? -1 : 7) << missing;
        // Two guards ran, so a true condition builds two messages.
        EXPECT_EQ(built, missing ? 2 : 0) << missing;
        EXPECT_EQ(engine::Log::RecentContains("guard: nothing to act on"), missing);
    }
}
