/*
 * Runs HTTP exchanges side by side through libcurl's multi interface on one worker thread. send()
 * builds a Transfer on the main thread, files the callback under an id and posts an order; the
 * worker adds the handle, drives it and posts the response back, where the id finds the callback
 * again. The callback itself therefore never reaches the worker.
 */
#include "engine/io/Http.h"

#include <atomic>
#include <map>
#include <thread>

#include <curl/curl.h>

#include "engine/Runtime.h"
#include "engine/base/TaskQueue.h"
#include "engine/io/Network.h"

namespace engine {
namespace {

constexpr const char* kMethodNames[] = {"GET", "POST", "PUT", "DELETE"};
constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr std::size_t kLargestAnswer = 64 << 20;
constexpr int kLongestSleepMillis = 1000;

// Serves both the body and the headers, each with its own limit of 64 MiB. Any return other than
// count makes libcurl end the transfer with an error, so a larger answer fails instead of filling
// the memory.
std::size_t append(const char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& text = *static_cast<std::string*>(target);
    if (text.size() + count > kLargestAnswer) return 0;
    text.append(bytes, count);
    return count;
}

/// One exchange. The main thread makes it; after that it belongs to the worker.
class Transfer {
public:
    Transfer(const HttpRequest& request, const std::string& caFile) {
        describe(request);
        secure(request, caFile);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.patience.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.patience.count()));
        set(CURLOPT_WRITEFUNCTION, &append);
        set(CURLOPT_WRITEDATA, &response_.body);
        set(CURLOPT_HEADERFUNCTION, &append);
        set(CURLOPT_HEADERDATA, &response_.headers);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // libcurl does not copy the header list, so the handle that refers to it goes first.
        curl_easy_cleanup(handle_);
        curl_slist_free_all(headers_);
    }

    CURL* handle() const { return handle_; }

    // Moves the response out, so it may run only once. A status of 0 means that no status line
    // came, and kNoConnection stays; a transfer cut off after its 200 reports 200 without success.
    HttpResponse finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        response_.succeeded = result == CURLE_OK;
        if (status != 0) response_.status = static_cast<int>(status);
        return std::move(response_);
    }

private:
    template <class Setting>
    void set(CURLoption option, Setting setting) {
        curl_easy_setopt(handle_, option, setting);
    }

    void describe(const HttpRequest& request) {
        set(CURLOPT_URL, request.url.c_str());
        for (const std::string& line : request.headers) {
            if (line.find_first_of("\r\n") == line.npos) headers_ = curl_slist_append(headers_, line.c_str());
        }
        set(CURLOPT_HTTPHEADER, headers_);
        // For the other methods the size is set before the body, which libcurl then copies by that
        // length. Without it the copy would stop at the first zero byte.
        if (request.method == HttpMethod::Get) return;
        set(CURLOPT_CUSTOMREQUEST, kMethodNames[static_cast<int>(request.method)]);
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }

    // A request that starts on https may only be redirected to https. Redirects are followed for
    // GET alone; the other methods get the redirect itself as their answer.
    void secure(const HttpRequest& request, const std::string& caFile) {
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
        set(CURLOPT_FOLLOWLOCATION, request.method == HttpMethod::Get ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        if (!caFile.empty()) set(CURLOPT_CAINFO, caFile.c_str());
    }

    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    HttpResponse response_;
};

Http* instance = nullptr;

}  // namespace

struct Http::State {
    struct Running {
        int id;
        std::shared_ptr<Transfer> transfer;
    };

    // A wake-up that comes between takeAll() and the poll is remembered by libcurl and ends that
    // poll at once, so a new order does not wait out the sleep.
    void work() {
        while (!stopping) {
            for (const auto& order : orders.takeAll()) order();
            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* done = curl_multi_info_read(multi, &count))
                finish(done->easy_handle, done->data.result);
            curl_multi_poll(multi, nullptr, 0, kLongestSleepMillis, nullptr);
        }
        // The easy handles must leave the multi handle before either is cleaned up.
        for (const auto& [handle, each] : running) curl_multi_remove_handle(multi, handle);
    }

    // The count drops only after the answer is posted, so at 0 the worker owes no more answers.
    // The callback leaves the map before it runs, and may therefore send again.
    void finish(CURL* handle, CURLcode result) {
        curl_multi_remove_handle(multi, handle);
        const Running done = std::move(running.extract(handle).mapped());
        post([this, id = done.id, response = done.transfer->finish(result)] {
            if (const Callback callback = std::move(callbacks.extract(id).mapped())) callback(response);
        });
        --underWay;
    }

    // The main thread's.
    std::string caFile;
    std::map<int, Callback> callbacks;
    int nextId = 0;

    // The worker's.
    CURLM* multi = curl_multi_init();
    std::map<CURL*, Running> running;

    TaskQueue orders;
    std::atomic<int> underWay = 0;
    std::atomic<bool> stopping = false;
    std::thread worker;
};

Http::Http() : state_(std::make_unique<State>()) {}

Http::~Http() {
    state_->stopping = true;
    curl_multi_wakeup(state_->multi);
    if (state_->worker.joinable()) state_->worker.join();
    curl_multi_cleanup(state_->multi);
}

void Http::trust(const std::string& caFile) { state_->caFile = caFile; }

void Http::send(const HttpRequest& request, Callback callback) {
    announceSending();
    State& state = *state_;
    const int id = state.nextId++;
    state.callbacks[id] = std::move(callback);
    // Counted before the order is posted, so that the worker cannot subtract first.
    ++state.underWay;
    state.orders.post([&state, id, transfer = std::make_shared<Transfer>(request, state.caFile)] {
        state.running[transfer->handle()] = {id, transfer};
        curl_multi_add_handle(state.multi, transfer->handle());
    });
    if (!state.worker.joinable()) state.worker = std::thread(&State::work, &state);
    curl_multi_wakeup(state.multi);
}

int Http::transfersUnderWay() const { return state_->underWay; }

Http& http() { return *singleton(instance); }

}  // namespace engine
