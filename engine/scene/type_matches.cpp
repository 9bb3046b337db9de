/*
 * Implements the slow path of an open-addressing hash table with linear probing, keyed by a pair
 * of type addresses. Probe finds or claims a slot, and Cast fills in the answer of a new one. The
 * size stays a power of two, which the masks rely on.
 */
#include "engine/scene/type_matches.h"

namespace engine {

// The reference holds only until a later Probe grows the table. With 64 slots, the 32nd pair still
// fits (2 * 32 = 64); the next call that gets here doubles the table, even if its pair is already
// stored.
TypeMatches::Entry& TypeMatches::Probe(const std::type_info& dynamic, const std::type_info& asked) {
    // Half full at most: a miss ends at a free slot within a probe or two.
    if (2 * (used_ + 1) > entries_.size()) Grow();
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t i = Home(dynamic, asked, mask);; i = (i + 1) & mask) {
        Entry& e = entries_[i];
        if (e.dynamic == &dynamic && e.asked == &asked) return e;
        if (!e.dynamic) {
            e.dynamic = &dynamic;
            e.asked = &asked;
            ++used_;
            return e;
        }
    }
}

void TypeMatches::Grow() {
    // Built at the new size and then swapped in, so `old` ends up with the previous entries.
    std::vector<Entry> old(entries_.empty() ? 64 : 2 * entries_.size());
    old.swap(entries_);
    const std::size_t mask = entries_.size() - 1;
    for (const Entry& e : old) {
        if (!e.dynamic) continue;
        // The mask has changed, so each entry needs a new home. Pairs are unique already, so the
        // first free slot will do.
        std::size_t i = Home(*e.dynamic, *e.asked, mask);
        while (entries_[i].dynamic) i = (i + 1) & mask;
        entries_[i] = e;
    }
}

} // namespace engine
