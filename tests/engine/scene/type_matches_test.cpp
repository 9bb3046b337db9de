#include <gtest/gtest.h>

#include "engine/scene/test_world.h"

using namespace engine;

namespace {

struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};

class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};
// The component part is not at the start: a cast must move the pointer.
class Mixed final : public Listener, public Derived {};

// The answers are remembered per pair of types: asking in any order, about any mix of
// types, must give what dynamic_cast gives, with the pointer adjusted the same way.
TEST(TypeMatches, GetComponentAnswersAsDynamicCastDoesWhateverWasAskedBefore) {
    TestWorld world;
    GameObject* go = world.CreateObject("go");
    Component* parts[] = {go->AddComponent<Other>(), go->AddComponent<Base>(), go->AddComponent<Mixed>(),
                          go->AddComponent<Derived>()};
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(go->GetComponent<Component>(), parts[0]);
        EXPECT_EQ(go->GetComponent<Base>(), dynamic_cast<Base*>(parts[1]));
        EXPECT_EQ(go->GetComponent<Derived>(), dynamic_cast<Derived*>(parts[2]));
        EXPECT_EQ(go->GetComponent<Mixed>(), dynamic_cast<Mixed*>(parts[2]));
        EXPECT_EQ(go->GetComponent<Listener>(), dynamic_cast<Listener*>(parts[2]));
        EXPECT_EQ(go->GetComponent<Other>(), parts[0]);
        EXPECT_EQ(go->GetComponents<Base>().size(), 3u);
        EXPECT_EQ(go->GetComponents<Derived>().size(), 2u);
        EXPECT_EQ(go->GetComponents<Listener>().size(), 1u);
    }
    go->GetComponent<Listener>()->heard = 1;
    EXPECT_EQ(static_cast<Listener&>(*go->GetComponent<Mixed>()).heard, 1);
}

} // namespace
