/*
 * Writes small settings files into a temporary folder and reads them back, to check the defaults,
 * the values derived from others and the message for each kind of mistake. A failed read returns
 * no settings and puts its reason into the error text.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "core/Settings.h"
#include "support/Folders.h"

namespace Tarlow {
namespace {

class SettingsFileTest : public testing::Test {
protected:
    std::optional<Settings> read(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before it is read. Opening it also discards the text of the read before.
        std::ofstream(path) << text;
        return readSettings(path, &error);
    }

    // Has to stay above the path, which is built from it when the fixture is created.
    support::TemporaryFolder folder;
    const std::string path = folder.path() + "settings.json";
    std::string error;
};

TEST_F(SettingsFileTest, WithoutAFileThereIsNoServiceAndNoKey) {
    const Settings settings = readSettings(path).value();
    EXPECT_EQ(settings.apiHost, Settings::kNoService);
    EXPECT_EQ(settings.encrypt_key, "");
}

TEST_F(SettingsFileTest, TheSocketAndTheProbeFollowTheServiceUnlessGiven) {
    // Kept without braces, so that each read can add its own keys to the same valid service.
    const std::string service = R"("api_host": "game.example:8443", "encrypt_key": "abcdefghij0123456789")";
    Settings settings = read("{" + service + R"(, "window_size": [800, 600]})").value();
    // The socket takes over the host with its port, and the probe address is built from the same
    // text with https and a closing slash.
    EXPECT_EQ(settings.socketHost, "game.example:8443");
    EXPECT_EQ(settings.probeUrl, "https://game.example:8443/");
    EXPECT_EQ(settings.windowSize, Size(800, 600));

    settings = read("{" + service + R"(, "socket_host": "live.example", "probe_url": "http://up.example"})").value();
    EXPECT_EQ(settings.socketHost, "live.example");
    EXPECT_EQ(settings.probeUrl, "http://up.example");
}

TEST_F(SettingsFileTest, ABadFileSaysWhatIsWrong) {
    // Each row breaks one rule, so the message can be compared whole. A misspelled key is an error
    // and not ignored, and a host without its key is refused even though the host itself is valid.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"api_host": )", "the file is not a JSON object"},
        {R"([])", "the file is not a JSON object"},
        {R"({"apihost": "a"})", R"("apihost" is not a setting)"},
        {R"({"api_host": "a"})", R"("api_host" needs "encrypt_key")"},
        {R"({"config_host": "https://a"})", R"("config_host" must be a host name with an optional port)"},
        {R"({"encrypt_key": "secret"})", R"("encrypt_key" must be 20 letters and digits)"},
        {R"({"faq_url": "file:///etc/passwd"})", R"("faq_url" must be an http or https address)"},
        {R"({"version": 2})", R"("version" must be a text of digits and points)"},
        {R"({"sandbox_ads": "yes"})", R"("sandbox_ads" must be true or false)"},
        {R"({"window_size": [0, 720]})", R"("window_size" must be a width and a height, such as [1280, 720])"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_FALSE(read(text)) << text;
        // All rows share one error text, so a failed read has to replace what the row before left
        // there.
        EXPECT_EQ(error, expected);
    }
}

}  // namespace
}  // namespace Tarlow
