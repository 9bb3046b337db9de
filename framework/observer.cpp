/*
 * Keeps each topic as a list of shared subscriptions, found or created by TopicNamed, so even
 * notifying or removing under an unknown name leaves an empty topic behind. Dead subscribers are
 * swept out when a topic is added to or listed, and at the end of a notification.
 */
#include "framework/observer.h"

#include <algorithm>

namespace tenfold {

namespace {

template <class Topic> void DropDead(Topic& topic) {
    std::erase_if(topic, [](const auto& s) {
        if (s->callback.IsAlive()) return false;
        // A Notify further up the stack may still hold this entry in its snapshot and reads the
        // flag there.
        s->subscribed = false;
        return true;
    });
}

} // namespace

Observer::Topic& Observer::TopicNamed(std::string_view name) {
    auto it = dictObserver.find(name);
    if (it == dictObserver.end()) it = dictObserver.emplace(std::string(name), Topic{}).first;
    return it->second;
}

void Observer::AddObserver(std::string_view topicName, const CallBackObserver& callbackObserver) {
    Topic& topic = TopicNamed(topicName);
    DropDead(topic);
    if (!callbackObserver.IsAlive()) return;
    for (auto& s : topic)
        if (s->callback == callbackObserver) return;
    topic.push_back(std::make_shared<Subscription>(Subscription{callbackObserver}));
}

void Observer::RemoveObserver(std::string_view topicName, const CallBackObserver& callbackObserver) {
    Topic& topic = TopicNamed(topicName);
    std::erase_if(topic, [&](const auto& s) {
        if (!(s->callback == callbackObserver)) return false;
        s->subscribed = false; // a notification in progress skips it
        return true;
    });
}

void Observer::Notify(std::string_view topicName, const std::any& data) {
    // The copy shares the Subscription objects: if the first of two subscribers removes the
    // second, the second's flag turns false here too and it is skipped.
    const Topic snapshot = TopicNamed(topicName);
    for (const auto& s : snapshot)
        if (s->subscribed && s->callback.IsAlive()) s->callback(data);
    DropDead(TopicNamed(topicName));
}

std::vector<CallBackObserver> Observer::CreateListObserverForTopic(std::string_view topicName) {
    Topic& topic = TopicNamed(topicName);
    DropDead(topic);
    std::vector<CallBackObserver> out;
    for (auto& s : topic) out.push_back(s->callback);
    return out;
}

} // namespace tenfold
