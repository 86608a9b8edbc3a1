#pragma once

#include "server/SocketManager.h"

namespace Tarlow {

/// Raises the busy overlay for the answer to an emit, whose handler hides it. When no answer can come any more, because
/// the connection is gone or the service stays silent, the overlay goes and the player is told.
void waitForSocketAnswer();
void emitAndWait(ZServer::Emit event, const engine::ValueMap& payload = {});

}  // namespace Tarlow
