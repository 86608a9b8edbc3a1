/*
 * Checks the strict Base64 reader and the HTTP client against a local service that speaks https.
 * Transfers run in real time, but their answers are handed out only in a frame, so the fixture
 * first waits for the transfers and then runs frames. A test has to trust the service's authority
 * before a request can succeed.
 */
#include "engine/io/Base64.h"
#include "engine/io/Http.h"
#include "support/EngineTest.h"
#include "support/RealTime.h"
#include "support/Service.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

TEST(Base64, ReadsOnlyTheStandardForm) {
    // The last pair holds zero bytes, so its length is given; a plain literal would end at the
    // first of them.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {{"\0\xFF\0", 3}, "AP8A"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(encodeBase64(bytes), text);
        // A line break at the end is accepted, unlike the faults below.
        EXPECT_EQ(decodeBase64(text + "\n"), bytes);
    }
    // Missing or misplaced padding, text after the padding and characters outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z!8=", "<br>"})
        EXPECT_FALSE(decodeBase64(text)) << text;
}

class HttpClient : public support::EngineTest {
protected:
    void SetUp() override {
        start();
        service.start();
        root = "https://" + service.gameSettings()["api_host"].asString();
    }

    void trustService() { http().trust(service.gameSettings()["ca_file"].asString()); }

    HttpResponse fetch(const HttpRequest& request) {
        std::optional<HttpResponse> response;
        // Capturing the local by reference works because fetch does not return before the transfer
        // has ended and the frames have run.
        http().send(request, [&](const HttpResponse& given) { response = given; });
        support::awaitInRealTime([] { return http().transfersUnderWay() == 0; }, request.url);
        EXPECT_FALSE(response) << "answers wait for a frame";
        frames();
        return response.value();
    }

    void expectNoConnection(const HttpRequest& request) {
        const HttpResponse response = fetch(request);
        EXPECT_FALSE(response.succeeded) << request.url;
        EXPECT_EQ(response.status, HttpResponse::kNoConnection) << request.url;
    }

    support::Service service{clock, [] { return support::Service::Traffic{}; }};
    std::string root;
};

TEST_F(HttpClient, AnyCompletedExchangeSucceeds) {
    trustService();
    const HttpResponse page = fetch({root + "/"});
    EXPECT_EQ(page.status, 200);
    EXPECT_THAT(page.body, testing::HasSubstr("Tarlow"));
    EXPECT_THAT(page.headers, testing::HasSubstr("content-type: text/plain\r\n"));

    const HttpResponse missing = fetch({root + "/no/such/page", HttpMethod::Delete});
    // An error status is still an answer; only a request without any answer counts as failed.
    EXPECT_TRUE(missing.succeeded);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(HttpClient, RefusesStrangersAndOtherSchemes) {
    // The authority is not trusted yet, so even the right address is refused.
    expectNoConnection({root + "/"});
    trustService();
    // Keeps the port but changes the host name. The authority is trusted by now, so the refusal
    // has to come from the name.
    expectNoConnection({"https://localhost" + root.substr(root.rfind(':')) + "/"});
    // The running program's own file surely exists, so only the scheme can be the reason for the
    // failure.
    expectNoConnection({"file://" + support::programPath()});
}

TEST_F(HttpClient, GivesUpOnASilentServerAndNeverHoldsUpTheExit) {
    trustService();
    service.fault("/", {{"delay", 1000}});
    expectNoConnection({.url = root + "/", .patience = 1s});

    // The frozen service will not answer, so the request is still open when the engine stops.
    // Stopping has to return all the same and must not call the handler.
    service.freeze();
    http().send({root + "/"}, [](const HttpResponse&) { ADD_FAILURE(); });
    stop();
}

}  // namespace
