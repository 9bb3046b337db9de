#pragma once
// A pool of objects carrying a poolable component T, made from one template.
//
// Idle instances are owned by the pool (inactive, on a stack, last returned on top); an
// instance in use belongs to its caller. Destroying the pool destroys the idle instances
// only; those in use destroy themselves when they are returned to the vanished pool.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/object_template.h"
#include "framework/poolable.h"
#include "framework/type_name.h"

namespace tenfold {

template <class T> class GenericObjectPool : public IObjectPool {
    static_assert(std::is_base_of_v<GenericPoolableObject, T>,
                  "pooled objects derive from GenericPoolableObject");

public:
    ObjectTemplateRef template_; // `template` is a keyword
    int maxItemInPool = 1000;    // most idle instances kept
    std::vector<engine::Weak<T>> reusableInstances;

    // An idle instance, activated, or else a new copy of the template (none without one).
    T* GetTemplateInstance() {
        if (!reusableInstances.empty()) {
            engine::Weak<T> top = reusableInstances.back();
            reusableInstances.pop_back();
            if (T* reused = top.Get(); reused && !reused->gameObject().IsDestroyed()) {
                reused->inPool_ = false;
                reused->gameObject().SetActive(true);
                return Lend(reused);
            }
        }
        WARN_RETURN_VALUE_IF(!template_ || !template_->build, nullptr,
                             "pool " + gameObject().name() + ": no template to make an instance from");
        engine::GameObject* go = world().Instantiate(template_->build, template_->name,
                                                     engine::Vector3::Zero(), engine::Quaternion::Identity());
        T* made = go->GetComponent<T>();
        if (!made) {
            engine::Log::Warning("pool " + gameObject().name() + ": template " + template_->name +
                                 " has no " + ShortTypeName<T>());
            world().Destroy(go);
            return nullptr;
        }
        return Lend(made);
    }

    void ReturnToPool(T* instance) {
        if (!instance) return;
        // A second return would put the instance on the stack twice and lend it to two callers.
        if (instance->inPool_) return;
        instance->gameObject().SetActive(false);
        instance->inPool_ = true;
        reusableInstances.emplace_back(instance);
        const std::size_t cap = maxItemInPool > 0 ? static_cast<std::size_t>(maxItemInPool) : 0;
        while (reusableInstances.size() > cap) {
            if (T* extra = reusableInstances.back().Get()) world().Destroy(&extra->gameObject());
            reusableInstances.pop_back();
        }
    }

    void ReturnToPool(engine::Component* instance) override {
        if (!instance) return;
        if (T* typed = dynamic_cast<T*>(instance))
            ReturnToPool(typed);
        else
            world().Destroy(&instance->gameObject());
    }

    // A different template replaces the current one and empties the pool of the old copies.
    const ObjectTemplateRef& TemplatePool(const ObjectTemplateRef& value) {
        if (value && value != template_) {
            template_ = value;
            ClearLstPool();
        }
        return template_;
    }

    void ClearLstPool() {
        for (auto& idle : reusableInstances)
            if (T* t = idle.Get()) world().Destroy(&t->gameObject());
        reusableInstances.clear();
    }

protected:
    void OnDestroy() override { ClearLstPool(); }

private:
    T* Lend(T* instance) {
        instance->SetOrgin(this);
        instance->PrepareToUse();
        return instance;
    }
};

} // namespace tenfold
