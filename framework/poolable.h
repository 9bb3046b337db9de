#pragma once
// The contracts between object pools and the objects they lend out.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace tenfold {

// A pool, as seen from the objects it lends.
class IObjectPool : public engine::Component {
public:
    // Takes back any object: one that is not of the pool's type is destroyed.
    virtual void ReturnToPool(engine::Component* instance) = 0;
};

class IPoolable {
public:
    virtual ~IPoolable() = default;
    // The pool the object came from; none when it never came from one or the pool is gone.
    virtual IObjectPool* Orgin() const = 0;
    virtual void SetOrgin(IObjectPool* pool) = 0;
    // Runs each time a pool hands the object out, after it is active again.
    virtual void PrepareToUse() = 0;
    virtual void ReturnToPool() = 0;
};

class GenericPoolableObject : public engine::Component, public IPoolable {
public:
    IObjectPool* Orgin() const override { return orgin_.Get(); }
    void SetOrgin(IObjectPool* pool) override;
    void PrepareToUse() override {}
    // Back to the pool it came from. An object whose pool is gone destroys itself, since
    // nothing would ever take it back; one that never had a pool is left alone.
    void ReturnToPool() override;

    // True while the object sits idle in a pool.
    bool inPool() const { return inPool_; }

private:
    template <class T> friend class GenericObjectPool;
    engine::Weak<IObjectPool> orgin_;
    bool hadOrgin_ = false;
    bool inPool_ = false;
};

} // namespace tenfold
