#pragma once
// Weak handles: every stored reference to another object reads as "none" once that
// object is destroyed. An object owns an anchor; handles share it and test it.
#include <memory>

namespace engine {

class Object {
public:
    Object() : anchor_(std::make_shared<Anchor>(Anchor{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { anchor_->self = nullptr; }

    struct Anchor {
        Object* self;
    };
    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

private:
    std::shared_ptr<Anchor> anchor_;
};

template <class T> class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) { Reset(object); }
    template <class U> Weak(const Weak<U>& other) : anchor_(other.anchor_), ptr_(other.ptr_) {}

    void Reset(T* object = nullptr) {
        ptr_ = object;
        anchor_ = object ? static_cast<const Object*>(object)->anchor() : nullptr;
    }
    // The object, or nullptr once it is destroyed.
    T* Get() const { return anchor_ && anchor_->self ? ptr_ : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // Identity compares the object, even after it is gone.
    bool operator==(const Weak& o) const { return ptr_ == o.ptr_ && anchor_ == o.anchor_; }
    bool operator==(const T* o) const { return Get() == o; }

private:
    template <class U> friend class Weak;
    std::shared_ptr<Object::Anchor> anchor_;
    T* ptr_ = nullptr;
};

} // namespace engine
