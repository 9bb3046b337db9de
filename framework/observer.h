#pragma once
// The game's publish-and-subscribe hub, one for the whole run: Observer::Instance().
//
// Notify calls each subscriber of the topic once, synchronously, in the order they
// subscribed. It walks a snapshot taken when it starts, calling only those still subscribed
// and alive when their turn comes: a subscriber removed during a notification is not called,
// one added during it is called from the next notification on, and nested notifications of
// the same topic are safe. Subscribers whose object is destroyed drop out by themselves.
// Main thread only.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/callback_observer.h"
#include "framework/observer_key.h"
#include "framework/singleton.h"

namespace tenfold {

class Observer : public Singleton<Observer> {
public:
    // Adding a subscriber that is already there changes nothing.
    void AddObserver(std::string_view topicName, const CallBackObserver& callbackObserver);
    template <class C, class M> void AddObserver(std::string_view topicName, C* object, M method) {
        AddObserver(topicName, CallBackObserver(object, method));
    }
    // Removing an absent subscriber changes nothing.
    void RemoveObserver(std::string_view topicName, const CallBackObserver& callbackObserver);
    template <class C, class M> void RemoveObserver(std::string_view topicName, C* object, M method) {
        RemoveObserver(topicName, CallBackObserver(object, method));
    }

    void Notify(std::string_view topicName, const std::any& data = {});

    // The topic's live subscribers, in calling order; the topic exists from now on.
    std::vector<CallBackObserver> CreateListObserverForTopic(std::string_view topicName);

private:
    struct Subscription {
        CallBackObserver callback;
        bool subscribed = true;
    };
    using Topic = std::vector<std::shared_ptr<Subscription>>;
    Topic& TopicNamed(std::string_view name);

    // Topics once made are never removed.
    std::map<std::string, Topic, std::less<>> dictObserver;
};

} // namespace tenfold
