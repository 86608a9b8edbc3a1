#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace support {

/// A program that is spoken to in lines, through its standard input and output. It is killed with this object.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> commandLine);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Stops it where it is.
    void freeze() const;
    void writeLine(const std::string& line) const;
    /// Waits for it; nothing when the program has ended.
    std::optional<std::string> readLine();

private:
    pid_t id_ = 0;
    int channel_ = -1;
    std::string unread_;
};

}  // namespace support
