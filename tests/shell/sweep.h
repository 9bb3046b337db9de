#pragma once
// The cases of an autopilot sweep, which plays whole levels over counters and seeds. The
// sanitizer build is there to catch memory and undefined-behaviour faults, which the first
// and last counter of a sweep reach as well as every one between, at a fraction of the time;
// the plain build plays them all.
#include <initializer_list>
#include <vector>

namespace tenfold::test {

template <class T = int> std::vector<T> SweepCounters(std::initializer_list<T> cases) {
#ifdef TENFOLD_SANITIZED
    if (cases.size() > 2) return {*cases.begin(), *(cases.end() - 1)};
#endif
    return cases;
}

template <class T = int> std::vector<T> SweepSeeds(std::initializer_list<T> cases) {
#ifdef TENFOLD_SANITIZED
    if (cases.size() > 1) return {*cases.begin()};
#endif
    return cases;
}

} // namespace tenfold::test
