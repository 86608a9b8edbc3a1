/*
 * Schedules local notifications on the device from the configured entries, as far as the player's
 * settings allow. One path handles a single reminder with a delay given by the caller; the other
 * keeps the group of idle reminders in step with the configuration. Both need the notification
 * configuration and the player to be loaded. A change number stored on the device tells whether
 * the idle group must be set up anew.
 */
#include "core/GameController.h"
#include "core/data/ConfigVOs.h"
#include "core/data/PlayerDetailVO.h"
#include "core/native/Native.h"
#include "engine/io/Json.h"

using namespace Tarlow;

namespace {

/// The reminders for a player who stays away. The host reads their times from the data.
constexpr int kIdleReminders[] = {3, 4, 5, 6};
constexpr int kFirstLongAbsenceReminder = 5;
constexpr const char* kAppliedChangeKey = "localNotiNumber";

// Ids count from 1 and entries from 0, so reminder 3 is the entry at 2.
const Value& reminderEntry(const LocalNotificationVO& config, int id) {
    return config.getVO()[LocalNotificationVO::kLocal].at(id - 1);
}

void cancel(int id) {
    if (native().isLocalNotificationSchedule(id)) native().unscheduleLocalNotification(id);
}

// The data is taken by value because the id and perhaps the idle messages are added to it.
void scheduleIfOn(const LocalNotificationVO& config, int id, int seconds, ValueMap data = {}) {
    const Value& entry = reminderEntry(config, id);
    if (!entry["isOn"].asBool()) return;
    data["notiType"] = id;
    if (entry["idleMessage"].asBool()) data["msgs"] = config.getVO()[LocalNotificationVO::kIdleMessages].asVector();
    // The delay is turned into milliseconds in 64 bits; in a 32-bit int it would overflow beyond
    // 2'147'483 seconds, about 24 days.
    native().scheduleLocalNotification(id, entry["title"].asString(), entry["content"].asString(),
                                       seconds * std::int64_t{1000}, entry["isRepeat"].asBool() ? -1 : 0, toJson(data));
}

bool wantsReminders(const PlayerDetailVO& player) {
    return player.getBoolValueFrom(PlayerDetailVO::kSettings, PlayerDetailVO::kNotification);
}

}  // namespace

void GameController::setLocalNotificationFor(int kind, int seconds) {
    // The old reminder goes first, so a call with 0 seconds just cancels it, and a new delay
    // replaces the old one.
    cancel(kind);
    if (seconds <= 0 || (hasLoginKind() && !wantsReminders(*playerVO))) return;
    const int coinLimit = reminderEntry(*localNotificationVO, kind)["coinLimit"].asInt();
    // The reminder is meant for low balances: with a limit of 1'000, a player with 1'000 coins
    // gets it and one with 1'001 doesn't.
    if (playerVO->getIntValueFor(PlayerDetailVO::kCoins) <= coinLimit)
        scheduleIfOn(*localNotificationVO, kind, seconds);
}

void GameController::setLocalNotification() {
    // A player without a login kind or without stored settings has not chosen yet, and counts as
    // allowing reminders.
    const bool hasChosen = hasLoginKind() && playerVO->getVO()[PlayerDetailVO::kSettings].isMap();
    const bool isAllowed = !hasChosen || wantsReminders(*playerVO);
    const int change = localNotificationVO->getIntValueFor(LocalNotificationVO::kChangeNum);
    const bool hasChanged = getIntegerForKey(kAppliedChangeKey) < change;
    if (hasChanged) setIntegerForKey(kAppliedChangeKey, change);
    // If 6 was applied and the configuration says 7, all four are cancelled so that the loop below
    // schedules them with the new contents. With equal numbers those already scheduled stay
    // untouched.
    if (hasChanged || !isAllowed) std::ranges::for_each(kIdleReminders, cancel);
    if (!isAllowed) return;

    for (const int id : kIdleReminders) {
        if (native().isLocalNotificationSchedule(id)) continue;
        ValueMap data{{"time", reminderEntry(*localNotificationVO, id)["time"].asVector()}};
        // Applies to reminders 5 and 6.
        if (id >= kFirstLongAbsenceReminder) data["idle"] = true;
        // The delay is 0 because these reminders carry their times in the data.
        scheduleIfOn(*localNotificationVO, id, 0, std::move(data));
    }
}
