#pragma once

#include <string>

#include "engine/base/Log.h"

/// Stands where the game will call into a class that does not exist yet, with the arguments that the call will take.
void notYetBuilt(const std::string& className, const auto&...) { engine::logLine(className + " is not built yet"); }
