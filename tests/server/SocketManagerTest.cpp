/*
 * Tests the live connection between game and service: pushed events, acknowledgements of what the
 * game emits, losses, and closing and reconnecting. The fixture goes online and routes three
 * listeners into one list of notes, so a test acts, lets some frames run and compares the list
 * with the exact notes in order. Reading the list through delivered also empties it, which keeps
 * each step's expectation separate from the one before.
 */
#include <thread>

#include "engine/io/Json.h"
#include "support/OnlineTest.h"

using namespace Tarlow;
using namespace ZServer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Socket : public support::OnlineTest {
protected:
    void SetUp() override {
        account = launchOnline();
        sockets().connectionLostListener.assign([this](ErrorCode code) { note("lost " + std::to_string(code)); });
        sockets().makeBidListener.assign([this](const std::string& json) { note("bid " + json); });
        sockets().ackListener.assign([this](Emit event, const std::string& json) {
            note("ack " + std::to_string(event) + ' ' + parseJson(json).value_or(Value{})["status"].asString());
        });
    }

    // Also checks that handlers run on the thread that built the fixture. The list has no lock and
    // relies on this.
    void note(const std::string& what) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        news.push_back(what);
    }

    /// What the next frames bring.
    std::vector<std::string> delivered() {
        frames(2);
        return std::exchange(news, {});
    }

    ErrorCode connect() {
        return await([](auto done) { sockets().connect(done); }).code;
    }

    void stayInBackground(double seconds) {
        runningEngine().setInBackground(true);
        jump(seconds);
        runningEngine().setInBackground(false);
    }

    Value account;
    std::vector<std::string> news;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(Socket, EventsAndAcknowledgementsReachTheirSlots) {
    sockets().emit(EMIT_MAKE_BID, {{"bid", 3}});
    // This one does not reach the service and brings no acknowledgement, so "ack 6 400" below
    // answers the bid alone.
    sockets().emit(static_cast<Emit>(7));
    service.push(SOCKET_EVENT_MAKE_BID, {{"bid", 4}});
    service.push(SOCKET_EVENT_THROW_CARD);
    service.push(33);
    EXPECT_THAT(delivered(), ElementsAre("ack 6 400", R"(bid {"bid":4})"));
    EXPECT_THAT(service.heard(EMIT_MAKE_BID), ElementsAre(Value(ValueMap{{"bid", 3}})));
    EXPECT_THAT(service.heard(7), IsEmpty());

    // An unreadable payload does not suppress the event: the listener is called with an empty
    // string in place of JSON, so a handler has to cope with empty input.
    for (const Value& noCipherText : {Value("not Base64"), Value("QUJDREVGR0g="), Value(12)}) {
        service.command({{"do", "push"}, {"event", SOCKET_EVENT_MAKE_BID}, {"raw", noCipherText}});
        EXPECT_THAT(delivered(), ElementsAre("bid "));
    }
}

TEST_F(Socket, AHandlerEndsWithItsOwnerAndOnlyWithIt) {
    auto& slot = sockets().makeBidListener;
    RefPtr<Node> older = make<Node>();
    RefPtr<Node> newer = make<Node>();
    slot.assign(older.get(), [this](const std::string&) { note("older"); });
    slot.assign(newer.get(), [this](const std::string&) { note("newer"); });
    // Neither a release by the replaced owner nor the end of that node may clear the slot, or the
    // newer handler would vanish with the older one.
    slot.release(older);
    older = nullptr;
    service.push(SOCKET_EVENT_MAKE_BID);
    EXPECT_THAT(delivered(), ElementsAre("newer"));

    // The event is sent while the owner lives, but no frame runs before the owner goes. What
    // counts is whether the owner is there at delivery.
    service.push(SOCKET_EVENT_MAKE_BID);
    newer = nullptr;
    EXPECT_THAT(delivered(), IsEmpty());

    const RefPtr<Node> once = make<Node>();
    // The handler releases itself while running and then still reads its capture. With 40
    // characters the string normally lives on the heap, so destroying the handler too early would
    // leave it reading freed memory. substr(39) leaves one "x", and the second push finds no
    // handler.
    slot.assign(once.get(), [&, word = std::string(40, 'x')](const std::string&) {
        slot.release(once);
        note(word.substr(39));
    });
    service.push(SOCKET_EVENT_MAKE_BID);
    service.push(SOCKET_EVENT_MAKE_BID);
    EXPECT_THAT(delivered(), ElementsAre("x"));
}

TEST_F(Socket, ALossIsReportedOnceAndAFailureOnlyToWhoeverConnects) {
    // A packet that breaks off ends the connection and is reported with the same code as a stopped
    // service.
    service.command({{"do", "packet"}, {"text", "2[cut off"}});
    EXPECT_THAT(delivered(), ElementsAre("lost 2"));
    ASSERT_EQ(connect(), ERROR_CODE_OK);

    service.stop();
    EXPECT_THAT(delivered(), ElementsAre("lost 2"));
    EXPECT_EQ(sockets().getCurState(), STATE_IDLE);
    // From here to the end no note may arrive: an emit without a connection is dropped quietly,
    // and a failed attempt is told only to the caller of connect.
    sockets().emit(EMIT_VIEW_RESULT);
    EXPECT_EQ(connect(), ERROR_CODE_FAILED);

    service.start();
    for (const ValueMap& fault : {ValueMap{{"drop", true}}, ValueMap{{"status", 403}, {"delay", 1000}}}) {
        service.fault("/socket", fault);
        EXPECT_EQ(connect(), ERROR_CODE_FAILED);
        EXPECT_EQ(sockets().getCurState(), STATE_FAILED);
        EXPECT_FALSE(sockets().isConnected());
    }
    EXPECT_EQ(connect(), ERROR_CODE_OK);
    EXPECT_THAT(delivered(), IsEmpty());
}

TEST_F(Socket, NothingOfADroppedClientReachesItsSuccessor) {
    // An acknowledgement, a pushed event and a loss are all pending when the client is dropped.
    // None of them may turn up once the next connection stands.
    sockets().emit(EMIT_VIEW_RESULT);
    service.push(SOCKET_EVENT_MAKE_BID);
    service.cut();
    sockets().disconnectSocket();
    EXPECT_EQ(connect(), ERROR_CODE_OK);
    EXPECT_THAT(delivered(), IsEmpty());
    EXPECT_EQ(sockets().getCurState(), STATE_DONE);
}

TEST_F(Socket, ASecondConnectionEndsTheFirst) {
    // A second connection for the same account displaces the game's own. The game reports no loss
    // and does not reconnect during the 10 s, which would push the newer one out in turn.
    support::Peer& elsewhere = connectPeer(account);
    frames(2);
    EXPECT_FALSE(sockets().isConnected());
    wait(10);
    EXPECT_THAT(delivered(), IsEmpty());
    EXPECT_TRUE(elsewhere.isConnected());
    EXPECT_EQ(elsewhere.emit(EMIT_MAKE_BID)["status"], kAckRefused);
    service.push(SOCKET_EVENT_NOTIFICATION_BADGE, {{"n", 1}});
    EXPECT_EQ(elsewhere.last(SOCKET_EVENT_NOTIFICATION_BADGE)["n"], 1);
}

TEST_F(Socket, MoreThanAMinuteInTheBackgroundClosesItSilently) {
    // The two stays lie on either side of the one-minute limit. Closing for this reason leads to
    // STATE_IDLE, not STATE_FAILED, and the connection-lost listener is not called.
    stayInBackground(59);
    EXPECT_TRUE(sockets().isConnected());
    frames();
    stayInBackground(61);
    EXPECT_FALSE(sockets().isConnected());
    EXPECT_EQ(sockets().getCurState(), STATE_IDLE);
    EXPECT_THAT(delivered(), IsEmpty());
    EXPECT_EQ(connect(), ERROR_CODE_OK);
}

}  // namespace
