/*
 * Checks what signals and handles do when objects vanish at awkward moments. Listeners belong to
 * an Owner, so the tests end subscriptions, owners and even the signal itself during a raise and
 * then look at who was called. The handle test lets a reference outlive its target and expects it
 * to notice.
 */
#include "core/Signal.h"
#include "core/Handle.h"

#include <gtest/gtest.h>

namespace tarnwick::core {
namespace {

struct ICounter {
    virtual ~ICounter() = default;
    virtual void Add(int amount) = 0;
};

struct Counter : ICounter, Owner {
    void Add(int amount) override { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(Signal, CallsTheListAsItStoodWhenTheRaiseBegan) {
    Signal<> signal;
    const Owner first;
    const Owner second;
    std::string calls;
    signal.Subscribe(&first, [&] {
        calls += 'a';
        // The raise under way still has both listeners, so it adds a and b. The replacement waits
        // for the second raise, which finds nothing but c.
        signal.Unsubscribe(&first);
        signal.Unsubscribe(&second);
        signal.Subscribe(&first, [&] { calls += 'c'; });
    });
    signal.Subscribe(&second, [&] { calls += 'b'; });

    signal();
    signal();

    EXPECT_EQ(calls, "abc");
}

TEST(Signal, NeverCallsAnOwnerThatDiedEvenInTheMiddleOfARaise) {
    auto signal = std::make_unique<Signal<>>();
    const Owner killer;
    auto victim = std::make_unique<Owner>();
    const Action guarded = Guard(victim.get(), [] { FAIL(); });
    bool reachedTheEnd = false;
    signal->Subscribe(&killer, [&] {
        victim.reset();
        // The signal dies inside its own raise, yet the third listener, whose owner lives, must
        // still be reached.
        signal.reset();
    });
    signal->Subscribe(victim.get(), [] { FAIL(); });
    signal->Subscribe(&killer, [&] { reachedTheEnd = true; });

    (*signal)();
    guarded();

    EXPECT_TRUE(reachedTheEnd);
}

TEST(Signal, UnsubscribingAMethodTakesOutOneSubscriptionOfIt) {
    Signal<int> signal;
    {
        Counter counter;
        signal.Subscribe(&counter, &Counter::Add);
        signal.Subscribe(&counter, &Counter::Add);
        signal.Subscribe(&counter, &Counter::Add);
        signal.Subscribe(&counter, &Counter::Subtract);
        signal.Unsubscribe(&counter, &Counter::Add);
        signal(5);
        // Two of the three Add subscriptions are left beside one Subtract: 5 + 5 - 5 = 5.
        EXPECT_EQ(counter.total, 5);
        EXPECT_TRUE(signal.HasListeners());
    }
    // The end of the block destroyed the counter, which took its remaining subscriptions along.
    EXPECT_FALSE(signal.HasListeners());
}

TEST(Handle, ReadsEmptyAfterDestructionAndThrowsWhenFollowed) {
    auto counter = std::make_unique<Counter>();
    const Handle<Counter> concrete = counter.get();
    const Handle<ICounter> abstract = concrete;
    abstract->Add(2);
    EXPECT_EQ(abstract.Cast<Counter>()->total, 2);

    counter.reset();

    EXPECT_FALSE(concrete);
    EXPECT_EQ(abstract, nullptr);
    EXPECT_THROW(abstract->Add(1), NullReferenceError);
}

} // namespace
} // namespace tarnwick::core
