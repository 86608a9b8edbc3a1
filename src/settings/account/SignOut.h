#pragma once

namespace Tarlow {

/// Logs the player out, cancels the reminders of their rewards, and leaves for the login screen.
void signOut();

}  // namespace Tarlow
