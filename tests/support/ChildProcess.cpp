/*
 * Runs a helper program and exchanges lines of text with it over a socket pair tied to its
 * standard input and output. The constructor starts it, and the destructor kills it and closes the
 * channel.
 */
#include "support/ChildProcess.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

ChildProcess::ChildProcess(std::vector<std::string> commandLine) {
    // Sockets, because writing to the pipe of a dead program would end the test without a word.
    int ends[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    channel_ = ends[0];

    std::vector<char*> arguments;
    for (std::string& word : commandLine) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lack the close-on-exec flag, so the program keeps its two streams
    // and neither original end.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    EXPECT_EQ(posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ), 0) << commandLine[0];
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed, readLine() sees the end of the stream once the program is gone.
    close(ends[1]);
}

ChildProcess::~ChildProcess() {
    if (id_ > 0) {
        kill(id_, SIGKILL);
        // Collects the killed child, which would otherwise remain as a zombie.
        waitpid(id_, nullptr, 0);
    }
    close(channel_);
}

void ChildProcess::freeze() const {
    if (id_ > 0) kill(id_, SIGSTOP);
}

void ChildProcess::writeLine(const std::string& line) const {
    const std::string whole = line + '\n';
    send(channel_, whole.data(), whole.size(), MSG_NOSIGNAL);
}

// Blocks until a whole line is there. Bytes beyond it stay in `unread_` for the next call; an end
// or error yields nullopt.
std::optional<std::string> ChildProcess::readLine() {
    while (unread_.find('\n') == unread_.npos) {
        char bytes[4096];
        const ssize_t count = read(channel_, bytes, sizeof bytes);
        if (count <= 0) return std::nullopt;
        unread_.append(bytes, static_cast<std::size_t>(count));
    }
    std::string line = unread_.substr(0, unread_.find('\n'));
    unread_.erase(0, line.size() + 1);
    return line;
}

}  // namespace support
