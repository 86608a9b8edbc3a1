#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// Whole lines, without their ends.
    std::vector<std::string> headers;
    std::string body;
    /// How long connecting may take, and how long the server may then stay silent.
    std::chrono::seconds patience{30};
};

struct HttpResponse {
    static constexpr int kNoConnection = -1;

    /// Whether the exchange completed, whatever its status.
    bool succeeded = false;
    int status = kNoConnection;
    std::string body;
    /// The header lines as one text.
    std::string headers;
};

/// Transfers side by side on a thread of its own, and answers on the main thread. It follows only http and https, and
/// always verifies certificates and host names.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    /// Abandons what is under way, without answers.
    ~Http();

    /// Trusts the authority in that file, too, from the next request on.
    void trust(const std::string& caFile);
    /// The callback runs once, in a later frame. It never leaves the main thread, so it may hold anything.
    void send(const HttpRequest& request, Callback callback);
    /// The requests whose answers have not been posted to the main thread yet.
    int transfersUnderWay() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Main thread only.
Http& http();

}  // namespace engine
