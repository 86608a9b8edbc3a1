#pragma once

#include <functional>

#include "support/Driver.h"
#include "support/RecordingHost.h"

/// Under tools/spoil the service lies to a journey, whose own expectations then mean nothing. The journey ends at the
/// first that fails, at the ordered time, or at its own end. The game is then left alone for a while, and the process
/// ends with a verdict on the busy overlay and the saved player. Without tools/spoil none of this does anything.
namespace support::inquest {

/// `beforeFrame` keeps the service in step.
void open(Driver& driver, const RecordingHost& host, std::function<void()> beforeFrame);
void closeIfDue();
void close();

}  // namespace support::inquest
