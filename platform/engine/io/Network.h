#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What every kind of connection shares.
namespace engine {

/// Makes any text safe as a query value. Letters, digits and "-._~" stay.
std::string percentEncoded(std::string_view text);
/// The same for one step of a path. Nothing for "." and "..", which would steer it.
std::optional<std::string> urlPathStep(std::string_view text);

/// The main thread calls this just before it sends anything.
void announceSending();
/// Lets a test bring its service up to date before anything reaches it; an empty observer ends that.
void setSendingObserver(std::function<void()> observer);

}  // namespace engine
