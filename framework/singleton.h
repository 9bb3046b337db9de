#pragma once
// A plain (non-component) object with one instance for the whole run, made on first access:
//   class Observer : public Singleton<Observer> { ... };
//   Observer::Instance().Notify(ObserverKey::StartGame);
// Constructing others stays possible, for tests that want a private one.

namespace tenfold {

template <class T> class Singleton {
public:
    static T& Instance() {
        static T instance; // made on first use, thread-safe, gone at process exit
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};

} // namespace tenfold
