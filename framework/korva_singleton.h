#pragma once
// A scene component with one instance, found or made on first access.
//
//   class PersistantValue final : public KorvaSingleton<PersistantValue> {
//   public:
//       PersistantValue() { dontDestroyOnLoad = true; }
//   };
//   PersistantValue* p = PersistantValue::Instance(world);
//
// At creation the first instance stores itself (and, when `dontDestroyOnLoad` is set,
// moves its object out of the scene so it survives loads); a later copy deactivates and
// destroys its whole object, so a scene that brings a second copy of a kept singleton
// loses the copy before it can act. Subclasses that override Awake call this base first
// and stop when IsTheInstance() is false. One world at a time.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/type_name.h"

namespace tenfold {

template <class T> class KorvaSingleton : public engine::Component {
public:
    // Keep the object across scene loads. Set it before the creation step (in the
    // constructor or in a subclass's Awake before calling the base).
    bool dontDestroyOnLoad = false;

    // The stored instance, else one found in the loaded scenes, else a new object named
    // after the type. None once the world is quitting, so nothing is remade on the way out.
    static T* Instance(engine::World& world) {
        if (world.isQuitting()) return nullptr;
        if (T* stored = instance.Get()) return stored;
        if (T* found = world.FindObjectOfType<T>()) {
            instance = found;
            return found;
        }
        engine::GameObject* go = world.CreateObject(ShortTypeName<T>());
        T* made = go->template AddComponent<T>();
        // Inside a batch Awake comes later; storing now keeps a second access from making another.
        if (!instance) instance = made;
        return made;
    }
    // The stored instance without finding or making one.
    static T* Existing() { return instance.Get(); }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        T* stored = instance.Get();
        // The stored instance may be this one already, found by Instance before its Awake:
        // it must still be kept across loads.
        if (!stored || stored == self) {
            instance = self;
            if (dontDestroyOnLoad) world().DontDestroyOnLoad(&gameObject());
            return;
        }
        gameObject().SetActive(false);
        world().Destroy(&gameObject());
    }
    void OnDestroy() override {
        if (IsTheInstance()) instance.Reset();
    }
    void OnApplicationQuit() override {
        if (!IsTheInstance()) return;
        world().Destroy(&gameObject());
        instance.Reset();
    }

    bool IsTheInstance() const { return instance.Get() == static_cast<const T*>(this); }

    static inline engine::Weak<T> instance;
};

} // namespace tenfold
