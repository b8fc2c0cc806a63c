/*
 * Checks the order in which the queue hands items out: the smallest priority number first and,
 * within one priority, the newest item first. Tests fill a local queue, act on it, then compare
 * its count, its front items or a full drain with literal lists. DrainAll empties the queue it is
 * given, so count and front checks come before it, while Fronts leaves the queue unchanged.
 */
#include "game/foundation/collections/PriorityQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Zentavo::Common::PriorityQueue;
using Queue = PriorityQueue<std::string>;

std::vector<std::string> DrainAll(Queue& queue) {
    std::vector<std::string> order;
    while (!queue.IsEmpty()) {
        order.push_back(queue.Dequeue());
    }
    return order;
}

// Yields one pair per priority that still holds items, in ascending priority: A and B at 2 plus C
// at 7 give {2, B} and {7, C}.
std::vector<std::pair<int, std::string>> Fronts(const Queue& queue) {
    std::vector<std::pair<int, std::string>> fronts;
    for (const auto& data : queue.GetValues()) {
        fronts.emplace_back(data.Priority, data.value);
    }
    return fronts;
}

TEST(PriorityQueueTest, ServesLowestPriorityFirstAndLastInFirstWithinAPriority) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, int>> enqueued;
        std::vector<std::string> served;
    };
    // In the first row B at 1 leaves first, then C overtakes A because both have priority 5 and C
    // came later.
    const std::vector<Case> cases = {
        {"mixed", {{"A", 5}, {"B", 1}, {"C", 5}}, {"B", "C", "A"}},
        {"one priority", {{"A", 2}, {"B", 2}, {"C", 2}}, {"C", "B", "A"}},
        {"negative before zero", {{"zero", 0}, {"minus", -3}, {"big", 100}}, {"minus", "zero", "big"}},
        {"duplicates", {{"A", 1}, {"A", 1}, {"B", 0}}, {"B", "A", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Queue queue;
        for (const auto& [item, priority] : c.enqueued) {
            queue.Enqueue(item, priority);
        }
        EXPECT_EQ(queue.Count(), static_cast<int>(c.enqueued.size()));
        EXPECT_EQ(DrainAll(queue), c.served);
        EXPECT_EQ(queue.Count(), 0);
    }
}

TEST(PriorityQueueTest, PeekAndGetValuesShowOnlyTheFrontOfEachPriority) {
    Queue queue;
    queue.Enqueue("A", 2);
    queue.Enqueue("B", 2);
    queue.Enqueue("C", 7);

    const auto peeked = queue.Peek();
    EXPECT_EQ(peeked.Priority, 2);
    EXPECT_EQ(peeked.value, "B");
    EXPECT_EQ(queue.Count(), 3);
    EXPECT_EQ(Fronts(queue), (std::vector<std::pair<int, std::string>>{{2, "B"}, {7, "C"}}));
}

TEST(PriorityQueueTest, EmptiedPriorityIsSkippedAndReused) {
    Queue queue;
    queue.Enqueue("first", 1);
    queue.Enqueue("later", 4);
    EXPECT_EQ(queue.Dequeue(), "first");

    // Priority 1 has just lost its last item, so Peek and the front list must pass over it until
    // it is used again.
    EXPECT_EQ(queue.Peek().Priority, 4);
    EXPECT_EQ(Fronts(queue), (std::vector<std::pair<int, std::string>>{{4, "later"}}));

    queue.Enqueue("again", 1);
    EXPECT_EQ(queue.Peek().value, "again");
    EXPECT_EQ(DrainAll(queue), (std::vector<std::string>{"again", "later"}));
}

TEST(PriorityQueueTest, RemoveTakesOneOccurrenceFromTheLowestPriorityHoldingIt) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, int>> enqueued;
        std::string removed;
        std::vector<std::string> servedAfter;
    };
    // In the second row X, Y, X share priority 2; removing the X at the front leaves Y, X.
    // Removing an item that is not queued changes nothing and throws nothing while the queue holds
    // other items.
    const std::vector<Case> cases = {
        {"lowest priority loses it", {{"X", 1}, {"Y", 3}, {"X", 3}}, "X", {"X", "Y"}},
        {"nearest the front goes", {{"X", 2}, {"Y", 2}, {"X", 2}}, "X", {"Y", "X"}},
        {"not queued", {{"X", 2}, {"Y", 5}}, "Z", {"X", "Y"}},
        {"found past an empty priority", {{"X", 9}}, "X", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Queue queue;
        for (const auto& [item, priority] : c.enqueued) {
            queue.Enqueue(item, priority);
        }
        queue.Remove(c.removed);
        EXPECT_EQ(queue.Count(), static_cast<int>(c.servedAfter.size()));
        EXPECT_EQ(DrainAll(queue), c.servedAfter);
    }
}

TEST(PriorityQueueTest, EmptyQueueFailsWithItsMessagesAndStaysEmpty) {
    Queue queue;
    queue.Enqueue("gone", 3);
    queue.Dequeue();

    // Turns the exception into its text; one not derived from std::logic_error escapes the lambda
    // and fails the test.
    const auto messageOf = [](auto&& operation) -> std::string {
        try {
            operation();
        } catch (const std::logic_error& error) {
            return error.what();
        }
        return "no failure";
    };
    const std::string dequeueMessage = "Please check that priorityQueue is not empty before dequeing";
    EXPECT_EQ(messageOf([&] { queue.Dequeue(); }), dequeueMessage);
    // On an empty queue Remove fails with the dequeue message, unlike the silent miss on a filled
    // queue.
    EXPECT_EQ(messageOf([&] { queue.Remove("gone"); }), dequeueMessage);
    EXPECT_EQ(messageOf([&] { queue.Peek(); }),
              "Please check that priorityQueue is not empty before peeking");
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_TRUE(Fronts(queue).empty());
}

} // namespace
