#pragma once

#include <string>

#include "engine/base/Log.h"

/// Stands where the game will call into a class that does not exist yet.
inline void notYetBuilt(const std::string& className) { engine::logLine(className + " is not built yet"); }
