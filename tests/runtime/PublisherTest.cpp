// The publisher and its subscribers, without a host.

#include "runtime/Event.h"
#include "runtime/Publisher.h"
#include "runtime/Subscriber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvanta::Event;
using orvanta::EventKey;

// Both keys share their first code and differ only in the second, so delivery is shown to follow
// the whole key.
constexpr EventKey KeyA{'TEST', 'AAAA'};
constexpr EventKey KeyB{'TEST', 'BBBB'};

// Records what it was asked into a shared journal.
class Probe : public orvanta::Subscriber {
public:
    // Each call from the publisher is journalled as "<call> <name>". receive answers handles and
    // every phase answers accepts, so a test steers delivery and phase outcomes through those two
    // fields.
    Probe(std::string name, std::vector<std::string>& journal, std::vector<EventKey> keys = {},
          std::uint16_t priority = 0)
        : keys(std::move(keys)), name(std::move(name)), journal(journal)
    {
        setPriority(priority);
    }

    // Appends to out rather than replacing it, so anything the publisher already put there is
    // kept.
    void getKeys(std::vector<EventKey>& out) override { out.insert(out.end(), keys.begin(), keys.end()); }
    bool receive(const Event&) override
    {
        journal.push_back("receive " + name);
        return handles;
    }
    bool checkEnvironment() override { return ask("check"); }
    bool registerInterface() override { return ask("register"); }
    bool initialise() override { return ask("initialise"); }

    // Public so that a test can change the keys and subscribe the probe again.
    std::vector<EventKey> keys;
    bool handles = false;
    bool accepts = true;

private:
    bool ask(const char* phase)
    {
        journal.push_back(std::string(phase) + " " + name);
        return accepts;
    }

    std::string name;
    std::vector<std::string>& journal;
};

using Journal = std::vector<std::string>;

// With no subscribers, every phase and publish answers false. ensureSubscriptionMap answers the
// opposite of its argument: false for true, true for false.
TEST(Publisher, AnEmptyPublisherAnswersFalseToEverything)
{
    orvanta::Publisher publisher;
    EXPECT_FALSE(publisher.checkEnvironment());
    EXPECT_FALSE(publisher.registerInterface());
    EXPECT_FALSE(publisher.initialise());
    EXPECT_FALSE(publisher.publish(Event(KeyA)));
    EXPECT_FALSE(publisher.ensureSubscriptionMap(true));
    EXPECT_TRUE(publisher.ensureSubscriptionMap(false));
}

TEST(Publisher, ASubscriberWithoutKeysTakesPartOnlyInThePhases)
{
    Journal journal;
    Probe silent("silent", journal);
    orvanta::Publisher publisher;
    publisher.subscribe(&silent);
    // No keys means no keyed event reaches the probe, and publish answers false.
    EXPECT_FALSE(publisher.publish(Event(KeyA)));
    EXPECT_TRUE(journal.empty());
    // It stands under the zero key, which nothing in the system publishes.
    EXPECT_FALSE(publisher.publish(Event()));
    EXPECT_TRUE(publisher.checkEnvironment());
    EXPECT_TRUE(publisher.registerInterface());
    EXPECT_TRUE(publisher.initialise());
    // The first entry is the zero-key event from the publish above. After it, the probe is asked
    // in each phase in the order check, register, initialise.
    EXPECT_EQ(journal, (Journal{"receive silent", "check silent", "register silent", "initialise silent"}));
}

// KeyA is delivered by descending priority: later (7), then first and second (both 2) in the order
// they subscribed. other, which listens on KeyB, is never asked.
TEST(Publisher, EventsGoByPriorityThenInSubscriptionOrderUntilOneHandlesThem)
{
    Journal journal;
    Probe first("first", journal, {KeyA}, 2);
    Probe second("second", journal, {KeyA}, 2);
    Probe later("later", journal, {KeyA}, 7);
    Probe other("other", journal, {KeyB}, 9);
    orvanta::Publisher publisher;
    for (Probe* probe : {&first, &second, &later, &other})
        publisher.subscribe(probe);

    EXPECT_FALSE(publisher.publish(Event(KeyA)));
    EXPECT_EQ(journal, (Journal{"receive later", "receive first", "receive second"}));

    journal.clear();
    first.handles = true;
    // Once first handles the event, publish answers true and second is never reached.
    EXPECT_TRUE(publisher.publish(Event(KeyA)));
    EXPECT_EQ(journal, (Journal{"receive later", "receive first"}));

    // The priority is read when the event is published.
    journal.clear();
    // Raising second to 8 puts it ahead of later. first still handles the event, so delivery ends
    // there.
    second.setPriority(8);
    publisher.publish(Event(KeyA));
    EXPECT_EQ(journal, (Journal{"receive second", "receive later", "receive first"}));
}

TEST(Publisher, SubscribingAgainReplacesTheKeys)
{
    Journal journal;
    Probe probe("probe", journal, {KeyA});
    orvanta::Publisher publisher;
    publisher.subscribe(&probe);
    probe.keys = {KeyB};
    // The second subscribe leaves the probe listening on KeyB only; KeyA no longer reaches it.
    publisher.subscribe(&probe);
    publisher.publish(Event(KeyA));
    EXPECT_TRUE(journal.empty());
    publisher.publish(Event(KeyB));
    EXPECT_EQ(journal, Journal{"receive probe"});

    journal.clear();
    // Unsubscribing removes the probe from its remaining key, so KeyB reaches nobody.
    publisher.unsubscribe(&probe);
    publisher.publish(Event(KeyB));
    EXPECT_TRUE(journal.empty());
}

TEST(Publisher, PhasesFollowTheKeysAndAskEachSubscriberOnce)
{
    Journal journal;
    Probe both("both", journal, {KeyB, KeyA});
    Probe b("b", journal, {KeyB});
    Probe a("a", journal, {KeyA});
    orvanta::Publisher publisher;
    publisher.subscribe(&b);
    publisher.subscribe(&both);
    publisher.subscribe(&a);
    EXPECT_TRUE(publisher.checkEnvironment());
    // The journal traces the keys with KeyA first: under it, both and then a in subscription
    // order; under KeyB, b. both, already asked under KeyA, is not asked again.
    EXPECT_EQ(journal, (Journal{"check both", "check a", "check b"}));

    journal.clear();
    // Once a phase has run, running it again answers false and asks nobody.
    EXPECT_FALSE(publisher.checkEnvironment()) << "a phase runs once";
    EXPECT_TRUE(journal.empty());
}

TEST(Publisher, ARefusalStopsThePhaseAndLeavesTheRestUnasked)
{
    Journal journal;
    Probe a("a", journal, {KeyA});
    Probe refuser("refuser", journal, {KeyB});
    Probe c("c", journal, {{'TEST', 'CCCC'}});
    refuser.accepts = false;
    orvanta::Publisher publisher;
    for (Probe* probe : {&c, &refuser, &a})
        publisher.subscribe(probe);
    EXPECT_FALSE(publisher.initialise());
    // a passes and refuser refuses, so initialise stops and answers false. c, under 'CCCC', is
    // never asked.
    EXPECT_EQ(journal, (Journal{"initialise a", "initialise refuser"}));

    // Another publisher asks only those that have not passed the phase.
    journal.clear();
    // Having passed the phase is kept by the subscriber itself. The new publisher therefore skips
    // a and asks only refuser and c.
    refuser.accepts = true;
    orvanta::Publisher second;
    for (Probe* probe : {&a, &refuser, &c})
        second.subscribe(probe);
    EXPECT_TRUE(second.initialise());
    EXPECT_EQ(journal, (Journal{"initialise refuser", "initialise c"}));
}

TEST(Publisher, ACopySharesTheSubscribersAndClearingForgetsThem)
{
    Journal journal;
    Probe probe("probe", journal, {KeyA});
    orvanta::Publisher publisher;
    publisher.subscribe(&probe);
    // The copy reaches the same probe. Clearing the original does not touch the copy's
    // subscriptions, so the copy still answers true to registerInterface while the cleared
    // publisher answers false.
    orvanta::Publisher copy(publisher);
    copy.publish(Event(KeyA));
    EXPECT_EQ(journal, Journal{"receive probe"});

    publisher.clearSubscriptions();
    EXPECT_FALSE(publisher.publish(Event(KeyA)));
    EXPECT_FALSE(publisher.registerInterface());
    EXPECT_TRUE(copy.registerInterface());
}

}  // namespace
