/*
 * Drives a child process that reads one JSON order per line and answers each with one JSON report.
 * Everything passes through exchange, which sends an order and then compares the message counts of
 * both ends until they agree. Before a command or a sending, catchUp settles what is in flight and
 * moves the service's clock to the virtual time, so that things happen there at the right moment.
 * Each report also refreshes now_ and nextTimer_, which tell beforeFrame whether a frame has
 * anything to do.
 */
#include "support/Service.h"

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/RealTime.h"

namespace support {

using namespace engine;
using Phase = socketio::Client::Phase;

namespace {

const ValueMap kStatus{{"do", "status"}};

/// Whether both ends tell the same story. The traffic must have been counted before the report was asked for.
bool isAtRest(const Service::Traffic& traffic, const Value& report) {
    // Requests and connecting sockets may stay unanswered because the service holds them back on
    // purpose. One of each is at rest when "held" is 2, but not when it is 1.
    int unanswered = traffic.requests;
    std::size_t known = 0;
    for (const socketio::Client::Progress& ours : traffic.sockets) {
        if (ours.phase == Phase::Closing) return false;
        if (ours.phase == Phase::Connecting) ++unanswered;
        // Without a session id there is nothing to look up in the report.
        if (ours.phase == Phase::Closed || ours.sessionId.empty()) continue;
        const Value& theirs = report["sockets"][ours.sessionId];
        // Compared crosswise: what one end has sent, the other must have received.
        if (theirs["received"] != ours.sent || theirs["sent"] != ours.received) return false;
        ++known;
    }
    // If the service still lists a session that has closed on this side, known falls short, and
    // the wait goes on until the service has noticed too.
    return known == report["sockets"].asMap().size() && unanswered <= report["held"].asInt();
}

ValueMap addressed(ValueMap order, const std::string& user) {
    // Left out when empty, so that carryOut can fill in the player.
    if (!user.empty()) order["user"] = user;
    return order;
}

}  // namespace

Service::Service(const Clock& clock, std::function<Traffic()> traffic) : clock_(clock), traffic_(std::move(traffic)) {}

// The state folder belongs to this object and not to the process, so a restarted service finds
// what it saved. The port is 0 on the first start; the greeting then tells the real one, which
// later starts ask for again.
void Service::start(std::uint64_t seed) {
    process_.emplace(std::vector<std::string>{"node",
                                              projectFolder() + "/service/main.mjs",
                                              "--driven",
                                              "--replayable",
                                              "--state",
                                              state_.path(),
                                              "--credentials",
                                              folderOf(programPath()) + "service-credentials",
                                              "--seed",
                                              std::to_string(seed),
                                              "--now",
                                              std::to_string(clock_.nowMillis()),
                                              "--port",
                                              std::to_string(port_),
                                              "--files",
                                              resourceFolder(),
                                              "--ping-interval",
                                              std::to_string(heartbeat.intervalMillis),
                                              "--ping-timeout",
                                              std::to_string(heartbeat.timeoutMillis)});
    const Value greeting = readReport();
    port_ = greeting["port"].asInt();
    gameSettings_ = greeting["settings"].asMap();
    // Nothing has been compared with the new process yet, so the next frame or order must do that
    // first.
    isInFlight_ = true;
}

// Settles the traffic while the process can still report. The exchange after its death then waits
// until the connections on this side have ended as well. The timer is cleared so that no frame
// tries to step a dead process.
void Service::stop() {
    catchUp();
    process_.reset();
    nextTimer_.reset();
    exchange(kStatus);
}

void Service::freeze() { process_->freeze(); }

Value Service::command(ValueMap order) {
    const Value report = carryOut(order);
    EXPECT_TRUE(report["ok"].asBool()) << toJson(order) << ": " << report["error"].asString();
    return report["result"];
}

bool Service::attempt(ValueMap order) { return carryOut(std::move(order))["ok"].asBool(); }

Value Service::carryOut(ValueMap order) {
    EXPECT_TRUE(process_) << "the service is not running";
    // Keeps a user that the order already names.
    if (!player.empty()) order.try_emplace("user", player);
    catchUp();
    return exchange(order);
}

void Service::fault(const Value& on, ValueMap how) {
    how.insert({{"do", "fault"}, {"on", on}});
    command(std::move(how));
}

void Service::push(int event, const ValueMap& payload, const std::string& user) {
    command(addressed({{"do", "push"}, {"event", event}, {"data", payload}}, user));
}

void Service::cut(const std::string& user) { command(addressed({{"do", "cut"}}, user)); }

Value Service::account(const ValueMap& patch, const std::string& user) {
    return command(addressed({{"do", "account"}, {"patch", patch}}, user));
}

Value Service::createPlayer(const std::string& deviceId, const ValueMap& patch) {
    ValueMap established = patch;
    // Insertion leaves existing keys alone, so the patch wins: one with "tutorialFlag" 1 gives a
    // player who is still in the tutorial.
    established.insert({{"tutorialFlag", 3}, {"isGuestLoginReward", false}, {"isLoginReward", false}});
    return command({{"do", "createAccount"}, {"login", ValueMap{{"did", deviceId}}}, {"patch", established}});
}

ValueVector Service::heard(const Value& on) {
    const Value news = command({{"do", "heard"}});
    // Stored before filtering, so asking for one path does not lose what was heard on the others.
    heard_.insert(heard_.end(), news.asVector().begin(), news.asVector().end());
    ValueVector bodies;
    for (const Value& each : heard_) {
        if (each["on"] == on) bodies.push_back(each["body"]);
    }
    return bodies;
}

void Service::beforeSending() {
    catchUp();
    // Set after catching up, because the exchange in there clears it.
    isInFlight_ = true;
}

void Service::send(const std::function<void()>& sending) {
    catchUp();
    sending();
    exchange(kStatus);
}

void Service::beforeFrame() {
    if (isInFlight_) exchange(kStatus);
    // A frame steps the service only when one of its timers is due; otherwise its clock lags until
    // something is sent.
    if (const auto now = static_cast<double>(clock_.nowMillis()); nextTimer_ && *nextTimer_ <= now) {
        exchange({{"do", "step"}, {"to", now}});
    }
}

void Service::catchUp() {
    // What is in flight was sent at the service's present time, and must arrive before that moves.
    if (isInFlight_) exchange(kStatus);
    const auto now = static_cast<double>(clock_.nowMillis());
    // A step is ordered only when time has moved on. With now_ at 1000 and the clock at 1500 it
    // goes to 1500; at equal times a status order just settles the network.
    exchange(now > now_ ? ValueMap{{"do", "step"}, {"to", now}} : kStatus);
}

Value Service::exchange(const ValueMap& order) {
    Traffic traffic = traffic_();
    const Value report = ask(order);
    const auto hasComeToRest = [&] {
        // Counted anew on each poll, ahead of the question, so the report can't be older than the
        // counts it is held against.
        traffic = traffic_();
        return isAtRest(traffic, ask(kStatus));
    };
    // Ends the whole test program and not just the current test.
    if (!isAtRest(traffic, report) && !awaitInRealTime(hasComeToRest, "the network to come to rest")) std::abort();
    isInFlight_ = false;
    // The caller gets the report on its own order, not one of the status reports from the polling.
    return report;
}

/// A stopped service reports nothing: no sockets, no held requests.
Value Service::ask(const ValueMap& order) {
    if (!process_) return {};
    process_->writeLine(toJson(order));
    return readReport();
}

Value Service::readReport() {
    const std::optional<std::string> line = process_->readLine();
    const Value report = parseJson(line.value_or("")).value_or(Value{});
    if (!report.isMap()) {
        ADD_FAILURE() << "the service " << (line ? "said " + *line : "has died");
        // Later orders then get a null report instead of writing to a process that no longer
        // answers properly.
        process_.reset();
    }
    now_ = report["now"].asDouble();
    nextTimer_ = report.has("nextTimer") ? std::optional(report["nextTimer"].asDouble()) : std::nullopt;
    return report;
}

}  // namespace support
