/*
 * Ends the session first, then cancels both local reminders, and replaces the screen as the last
 * step.
 */
#include "settings/account/SignOut.h"

#include "core/native/Native.h"
#include "lobby/LoginScreen.h"

namespace Tarlow {

void signOut() {
    game().logoutPlayer();
    native().unscheduleLocalNotification(REMINDER_FREE_COINS);
    native().unscheduleLocalNotification(REMINDER_LUCKY_SPIN);
    goTo<LoginScreen>();
}

}  // namespace Tarlow
