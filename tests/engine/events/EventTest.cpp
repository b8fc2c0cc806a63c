/*
 * Tests the event types: Event calls its listeners in order, QueryEvent also hands back an answer,
 * Delegate decides which listeners are equal, and ScopedSubscription removes its listener when it
 * is destroyed. Listeners write short codes, such as a1 for name and value, through the global
 * journal pointer, which the EventTest fixture aims at its own vector; Calls joins them for
 * comparison. Small fakes with a nullable get() or a life token imitate engine objects, so that an
 * object's death can be staged by hand.
 */
#include "engine/events/Event.h"
#include "engine/events/QueryEvent.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Global, because a free function or a lambda without captures has no other way to reach the
// running test's record. It is null outside an EventTest, so listeners that write to it must not
// be called from the plain TEST cases.
std::vector<std::string>* journal = nullptr;

void FreeListener(int value) {
    journal->push_back("f" + std::to_string(value));
}

struct Listener {
    std::string name;
    void OnValue(int value) { journal->push_back(name + std::to_string(value)); }
    // Same signature as OnValue, so that two delegates on one object can differ in nothing but the
    // method.
    void OnOther(int value) { journal->push_back(name + "o" + std::to_string(value)); }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }

    std::string Calls() const {
        std::string joined;
        for (const auto& call : calls) {
            // The separator goes in front of each call except the first, so an empty record joins
            // to an empty string.
            joined += (joined.empty() ? "" : " ") + call;
        }
        return joined;
    }

    std::vector<std::string> calls;
};

// A script of subscribe (+name) and unsubscribe (-name) steps, and the calls one raise then makes.
struct ListCase {
    std::string script;
    std::string expectedCalls;
};

class EventListTest : public EventTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(EventListTest, RaiseCallsTheListAsTheScriptLeftIt) {
    Listener a{"a"};
    Listener b{"b"};
    // Serves as a key through its address; the value plays no part.
    const int keyOwner = 0;
    // Builds a new delegate for each step, so an unsubscribe has to match by target and cannot
    // rely on being given the very object that was subscribed.
    auto byName = [&](const std::string& name) -> Delegate<void(int)> {
        if (name == "a") {
            return Delegate<void(int)>::Bind(&a, &Listener::OnValue);
        }
        if (name == "ao") {
            return Delegate<void(int)>::Bind(&a, &Listener::OnOther);
        }
        if (name == "b") {
            return Delegate<void(int)>::Bind(&b, &Listener::OnValue);
        }
        if (name == "f") {
            return Delegate<void(int)>(&FreeListener);
        }
        return Delegate<void(int)>::Keyed(&keyOwner,
                                          [](int value) { journal->push_back("k" + std::to_string(value)); });
    };

    Event<int> event;
    std::istringstream steps(GetParam().script);
    // The first character is the sign and the rest is the name: "-ao" unsubscribes OnOther of a.
    // An empty script yields no steps, and the raise then runs on an empty list.
    for (std::string step; steps >> step;) {
        const auto handler = byName(step.substr(1));
        if (step[0] == '+') {
            event.Subscribe(handler);
        } else {
            event.Unsubscribe(handler);
        }
    }
    event.Raise(1);
    EXPECT_EQ(Calls(), GetParam().expectedCalls);
}

// Traced through, "+a +b +a -a -a" builds a b a, then shrinks to a b and to b: the second removal
// takes the remaining a although b was added after it.
INSTANTIATE_TEST_SUITE_P(
    Scripts, EventListTest,
    ::testing::Values(ListCase{"+a +b +f +k", "a1 b1 f1 k1"}, // subscription order kept
                      ListCase{"+a +a", "a1 a1"},             // a duplicate is called once per entry
                      ListCase{"+a +b +a -a", "a1 b1"},       // removal takes the last equal entry
                      ListCase{"+a +b +a -a -a", "b1"},       //
                      ListCase{"+a +b -f", "a1 b1"},          // removing a stranger changes nothing
                      ListCase{"+a +ao -a", "ao1"},           // same object, other method: not equal
                      ListCase{"+a +b -b", "a1"},             // same method, other object: not equal
                      ListCase{"+f +k +f -f", "f1 k1"},       // free functions compare by address
                      ListCase{"+k +a -k", "a1"},             // a key finds its callable
                      ListCase{"+a -a -a", ""},               //
                      ListCase{"", ""}));

TEST_F(EventTest, MemberAndKeyShortcutsMatchTheirDelegates) {
    Listener a{"a"};
    Event<int> event;
    event.Subscribe(&a, &Listener::OnValue);
    // The same address now serves as a key as well. Removing the member function leaves this entry
    // alone, so raising 3 still gives k3; the form with the key alone then removes it.
    event.Subscribe(&a, [](int value) { journal->push_back("k" + std::to_string(value)); });
    event.Raise(2);
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Raise(3);
    event.Unsubscribe(&a);
    event.Raise(4);
    EXPECT_EQ(Calls(), "a2 k2 k3");
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventTest, KeylessCallableIsEqualOnlyToItsOwnCopies) {
    Event<int> event;
    // With neither key nor member function to compare, the identity of this callable passes on
    // through copies of the delegate alone.
    const Delegate<void(int)> kept([](int value) { journal->push_back("x" + std::to_string(value)); });
    event.Subscribe(kept);
    // Same signature but a separate callable, so it matches nothing and x1 is still heard.
    event.Unsubscribe(Delegate<void(int)>([](int) {}));
    event.Raise(1);
    const Delegate<void(int)> copy = kept;
    event -= copy;
    event.Raise(2);
    event += copy;
    event.Raise(3);
    EXPECT_EQ(Calls(), "x1 x3");
}

TEST_F(EventTest, ChangesDuringARaiseShowFromTheNextRaise) {
    Event<int> event;
    Listener late{"late"};
    int added = 0;
    const int selfKey = 0;
    const int adderKey = 0;
    // The entry goes while its callable is still executing, so removal must not destroy the
    // callable before it returns.
    event.Subscribe(&selfKey, [&](int value) {
        journal->push_back("self" + std::to_string(value));
        event.Unsubscribe(&selfKey);
    });
    event.Subscribe(&adderKey, [&](int value) {
        journal->push_back("adder" + std::to_string(value));
        // During raise 1, late is removed before its turn and FreeListener is added. That raise
        // carries on with the list it started with, so late1 is heard and f1 is not.
        event.Unsubscribe(&late, &Listener::OnValue);
        // Adds the listener in the first raise alone; otherwise each further raise would put one
        // more entry in the list.
        if (added++ == 0) {
            event.Subscribe(Delegate<void(int)>(&FreeListener));
        }
    });
    event.Subscribe(&late, &Listener::OnValue);

    event.Raise(1);
    EXPECT_EQ(Calls(), "self1 adder1 late1");
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(Calls(), "adder2 f2");
}

TEST_F(EventTest, ThrowingListenerStopsTheRaiseAndReachesTheRaiser) {
    Event<int> event;
    Listener a{"a"};
    Listener b{"b"};
    const int key = 0;
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&key, [](int) { throw std::runtime_error("listener failed"); });
    event.Subscribe(&b, &Listener::OnValue);
    // The exception passes through Raise to the caller, and b, which comes after the throwing
    // listener, is not reached. The list is left whole, with all three entries.
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    EXPECT_EQ(Calls(), "a1");
    EXPECT_EQ(event.ListenerCount(), 3u);
}

TEST_F(EventTest, CopyTakesTheListAndThenGoesItsOwnWay) {
    Listener a{"a"};
    Listener b{"b"};
    Event<int> original;
    original.Subscribe(&a, &Listener::OnValue);
    // The copy starts with the entry for a, so both events call it; b is added to the copy alone,
    // and the original stays silent about it.
    Event<int> copy = original;
    copy.Subscribe(&b, &Listener::OnValue);
    original.Raise(1);
    copy.Raise(2);
    EXPECT_EQ(Calls(), "a1 a2 b2");
}

// A stand-in for a weak engine handle: anything with get() that turns null.
template <class T> struct FakeWeak {
    // Copies of a handle share this slot, so one write of null is seen by all of them.
    std::shared_ptr<T*> slot;
    T* get() const { return *slot; }
};

TEST_F(EventTest, WeakBoundListenerIsSkippedAndDroppedOnceItsObjectIsGone) {
    auto object = std::make_unique<Listener>(Listener{"w"});
    FakeWeak<Listener> handle{std::make_shared<Listener*>(object.get())};
    Listener kept{"k"};
    Event<int> event;
    event.Subscribe(handle, &Listener::OnValue);
    event.Subscribe(&kept, &Listener::OnValue);
    event.Raise(1);
    *handle.slot = nullptr;
    // The slot was nulled before the object is destroyed, so the next raise finds null rather than
    // a dangling pointer. That raise also drops the entry, leaving kept as the one listener.
    object.reset();
    event.Raise(2);
    EXPECT_EQ(Calls(), "w1 k1 k2");
    EXPECT_EQ(event.ListenerCount(), 1u);
}

// Shaped like an engine object: a shared token that says whether it still exists.
struct FakeLife {
    bool alive = true;
};
struct FakeEngineObject {
    std::shared_ptr<FakeLife> life = std::make_shared<FakeLife>();
    std::string name;
    const std::shared_ptr<FakeLife>& LifeToken() const { return life; }
    void OnValue(int value) { journal->push_back(name + std::to_string(value)); }
};

static_assert(detail::HasLifeToken<Object>, "engine objects must be watched when bound by pointer");

TEST_F(EventTest, EngineObjectAsTargetOrKeyIsWatched) {
    auto object = std::make_unique<FakeEngineObject>();
    object->name = "e";
    FakeWeak<FakeEngineObject> handle{std::make_shared<FakeEngineObject*>(object.get())};
    Event<int> event;
    event.Subscribe(object.get(), &FakeEngineObject::OnValue);
    // A second entry for the same method. The weak handle below names the same object and
    // therefore equals the plain pointer form; it removes one of the two, which leaves a single
    // e1.
    event.Subscribe(object.get(), &FakeEngineObject::OnValue);
    event.Unsubscribe(handle, &FakeEngineObject::OnValue);
    event.Subscribe(object.get(), [](int value) { journal->push_back("lambda" + std::to_string(value)); });
    event.Raise(1);
    // The object itself still exists here, so the token alone reports its death. The bound method
    // and the lambda keyed by the object both fall silent, and the raise removes both entries.
    object->life->alive = false;
    event.Raise(2);
    EXPECT_EQ(Calls(), "e1 lambda1");
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventTest, ScopedSubscriptionUnsubscribesWhenItGoes) {
    Listener a{"a"};
    auto event = std::make_unique<Event<int>>();
    {
        ScopedSubscription outer;
        {
            auto inner = event->SubscribeScoped(&a, &Listener::OnValue);
            EXPECT_TRUE(inner.active());
            // Ownership passes to outer, so the end of the inner block must not unsubscribe, and
            // the raise after it still gives a1. Once outer is gone too, raising 2 reaches nobody.
            outer = std::move(inner);
            EXPECT_FALSE(inner.active());
        }
        event->Raise(1);
    }
    event->Raise(2);

    auto survivor = event->SubscribeScoped(&a, &Listener::OnValue);
    // The event goes before its subscription. Reset must then do nothing instead of reaching into
    // the destroyed event.
    event.reset();
    survivor.Reset();
    EXPECT_EQ(Calls(), "a1");
}

TEST_F(EventTest, ScopedSubscriptionFollowsAMovedEvent) {
    Listener a{"a"};
    Event<int> first;
    auto subscription = first.SubscribeScoped(&a, &Listener::OnValue);
    // The subscription was made on first, yet its Reset has to remove the entry that now sits in
    // moved, so it cannot depend on the address of first.
    Event<int> moved = std::move(first);
    moved.Raise(1);
    subscription.Reset();
    moved.Raise(2);
    EXPECT_EQ(Calls(), "a1");
}

struct Answerer {
    int answer;
    int asked = 0;
    int Answer(int question) {
        ++asked;
        return answer + question;
    }
    // Const, so that it can be bound to a const object, as the equality test does.
    int Peek(int question) const { return answer + question; }
};

TEST(QueryEventTest, AnswerComesFromTheLastListenerAfterAllHaveRun) {
    QueryEvent<int(int)> query;
    // With no listeners there is no answer: Raise gives an empty optional and RaiseOr gives its
    // first argument, here -1.
    EXPECT_EQ(query.Raise(1), std::nullopt);
    EXPECT_EQ(query.RaiseOr(-1, 1), -1);

    Answerer first{100};
    Answerer second{200};
    // Despite its name, second is subscribed first, so first is last in the list and its 100 + 5
    // is the answer. The asked counter proves that second ran too, though its 205 was discarded.
    query.Subscribe(&second, &Answerer::Answer);
    query.Subscribe(&first, &Answerer::Answer);
    EXPECT_EQ(query.Raise(5), 105);
    EXPECT_EQ(second.asked, 1);

    query.Unsubscribe(&first, &Answerer::Answer);
    EXPECT_EQ(query.RaiseOr(-1, 5), 205);
}

TEST(QueryEventTest, NullAnswerOfTheLastListenerIsStillTheAnswer) {
    QueryEvent<const std::string*(const std::string&)> lookup;
    const std::string stored = "FUELTIMER";
    const int registry = 0;
    const int empty = 0;
    // Returns the address of stored rather than of id, because id refers to a temporary string
    // made from the literal, which is gone after the call.
    lookup.Subscribe(&registry, [&](const std::string& id) { return id == stored ? &stored : nullptr; });
    EXPECT_EQ(lookup.RaiseOr(nullptr, "FUELTIMER"), &stored);
    lookup.Subscribe(&empty, [](const std::string&) -> const std::string* { return nullptr; });
    // An optional that holds a null pointer is not an empty one. The later listener did answer,
    // with null, and that replaces the address found by the earlier listener.
    EXPECT_EQ(lookup.Raise("FUELTIMER"), std::optional<const std::string*>(nullptr));
}

TEST(QueryEventTest, DeadWeakListenerGivesNoAnswer) {
    Answerer only{7};
    FakeWeak<Answerer> handle{std::make_shared<Answerer*>(&only)};
    QueryEvent<int(int)> query;
    query.Subscribe(handle, &Answerer::Answer);
    EXPECT_EQ(query.Raise(0), 7);
    *handle.slot = nullptr;
    // The one listener is skipped because its object is gone, so the query gives the same result
    // as one with no listeners.
    EXPECT_EQ(query.Raise(0), std::nullopt);
}

TEST(DelegateTest, EqualityFollowsTheTarget) {
    Listener a{"a"};
    Listener b{"b"};
    using D = Delegate<void(int)>;
    const int key = 0;
    const int otherKey = 0;
    // Listener delegates are compared here but not called, since journal is null in a plain TEST.
    EXPECT_EQ(D(&FreeListener), D(&FreeListener));
    EXPECT_EQ(D::Bind(&a, &Listener::OnValue), D::Bind(&a, &Listener::OnValue));
    EXPECT_NE(D::Bind(&a, &Listener::OnValue), D::Bind(&b, &Listener::OnValue));
    EXPECT_NE(D::Bind(&a, &Listener::OnValue), D::Bind(&a, &Listener::OnOther));
    // Key takes no callable: it builds a delegate just for matching, and equality rests on the
    // key's address. key and otherKey hold the same value and still differ.
    EXPECT_EQ(D::Keyed(&key, [](int) {}), D::Key(&key));
    EXPECT_NE(D::Key(&key), D::Key(&otherKey));
    EXPECT_NE(D(&FreeListener), D::Key(&key));
    EXPECT_FALSE(D());
    const Answerer constant{3};
    // The call passes 4 to Peek on an object holding 3, so 3 + 4 gives 7.
    EXPECT_EQ(Delegate<int(int)>::Bind(&constant, &Answerer::Peek)(4), 7);
    // Binding to a null object gives an empty delegate rather than one that would go wrong when
    // called.
    EXPECT_FALSE(D::Bind(static_cast<Listener*>(nullptr), &Listener::OnValue));
}

TEST_F(EventTest, EmptyDelegateIsNotSubscribed) {
    Event<int> event;
    event.Subscribe(Delegate<void(int)>());
    event.Subscribe(static_cast<Listener*>(nullptr), &Listener::OnValue);
    EXPECT_FALSE(event.HasListeners());
    // Had an empty delegate been stored, this raise would try to call it; with nothing subscribed
    // it simply returns.
    event.Raise(1);
}

} // namespace
} // namespace engine
