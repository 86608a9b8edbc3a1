/*
 * Prints log lines to standard error and passes broken resources to a replaceable handler, or to
 * the log while that is empty.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {

// Not guarded by a lock, unlike what a logger might suggest.
std::function<void(const std::string&)> brokenResourceHandler;

}  // namespace

void logLine(const std::string& line) { std::fprintf(stderr, "tarlow: %s\n", line.c_str()); }

void reportBrokenResource(const std::string& what) {
    if (brokenResourceHandler) return brokenResourceHandler(what);
    logLine("missing or damaged: " + what);
}

void setBrokenResourceHandler(std::function<void(const std::string&)> handler) {
    brokenResourceHandler = std::move(handler);
}

}  // namespace engine
