#pragma once

#include <list>
#include <map>
#include <ranges>
#include <stdexcept>
#include <utility>

// A queue of items served by integer priority: the lowest number first and, within one priority,
// the item queued last first. The popup manager keeps the popups waiting to be shown in one.
//
// Rules of use:
//   - Dequeue, Peek and Remove throw std::logic_error on an empty queue; test IsEmpty first;
//   - Remove takes one occurrence: the one nearest the front in the lowest priority that has it;
//   - GetValues is lazy and shows only the front item of each priority; do not change the queue
//     while walking it.

namespace Zentavo::Common {

// See the banner above. A priority's bucket stays once made, even when empty; every operation
// skips empty buckets.
template <class T> class PriorityQueue {
public:
    // One priority with the item at the front of its bucket.
    struct QueueData {
        int Priority;
        T value;
    };

    bool IsEmpty() const { return totalSize == 0; }
    int Count() const { return totalSize; }

    // The same item may be queued more than once.
    void Enqueue(T item, int prio) {
        storage[prio].push_front(std::move(item));
        ++totalSize;
    }

    T Dequeue() {
        if (IsEmpty()) {
            throw std::logic_error(EmptyDequeueMessage);
        }
        auto& bucket = FirstNonEmptyBucket()->second;
        T item = std::move(bucket.front());
        bucket.pop_front();
        --totalSize;
        return item;
    }

    QueueData Peek() const {
        if (IsEmpty()) {
            throw std::logic_error(EmptyPeekMessage);
        }
        const auto found = FirstNonEmptyBucket();
        return QueueData{found->first, found->second.front()};
    }

    // An item that is not queued leaves the queue as it was.
    void Remove(const T& obj) {
        if (IsEmpty()) {
            throw std::logic_error(EmptyDequeueMessage);
        }
        for (auto& [priority, bucket] : storage) {
            for (auto it = bucket.begin(); it != bucket.end(); ++it) {
                if (*it == obj) {
                    bucket.erase(it);
                    --totalSize;
                    return;
                }
            }
        }
    }

    // (priority, front item) for each non-empty priority, ascending, produced step by step.
    auto GetValues() const {
        return storage | std::views::filter([](const auto& entry) { return !entry.second.empty(); }) |
               std::views::transform([](const auto& entry) {
                   return QueueData{entry.first, entry.second.front()};
               });
    }

    static constexpr const char* EmptyDequeueMessage =
        "Please check that priorityQueue is not empty before dequeing";
    static constexpr const char* EmptyPeekMessage =
        "Please check that priorityQueue is not empty before peeking";

private:
    using Storage = std::map<int, std::list<T>>;

    typename Storage::iterator FirstNonEmptyBucket() {
        auto it = storage.begin();
        while (it->second.empty()) {
            ++it;
        }
        return it;
    }
    typename Storage::const_iterator FirstNonEmptyBucket() const {
        auto it = storage.begin();
        while (it->second.empty()) {
            ++it;
        }
        return it;
    }

    Storage storage;
    int totalSize = 0;
};

} // namespace Zentavo::Common
