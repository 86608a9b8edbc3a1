#pragma once

#include <functional>
#include <string>

namespace engine {

/// Writes one line to the standard error stream. Any thread.
void logLine(const std::string& line);

/// Reports a resource that is missing or unusable. The game goes on without it; tests fail on it.
void reportBrokenResource(const std::string& what);

/// Replaces the logging of broken resources; an empty handler brings it back.
void setBrokenResourceHandler(std::function<void(const std::string&)> handler);

}  // namespace engine
