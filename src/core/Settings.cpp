/*
 * Builds the settings from defaults and a JSON object, and hands out the set in use. readSettings
 * turns the file into a map, and settingsFrom gives each entry to take, which stores it and
 * returns a complaint if it does not fit. The first complaint ends the reading, and no partly
 * filled settings are returned. Separately, useSettings chooses the object that settings() returns
 * until the engine shuts down.
 */
#include "core/Settings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Runtime.h"
#include "engine/io/Json.h"

namespace Tarlow {
namespace {

constexpr std::size_t kKeyLength = 20;
constexpr int kSmallestWindowSide = 200;
constexpr int kLargestWindowSide = 8192;

/// What a text must look like.
struct Form {
    // A plain function pointer is enough because the lambdas below capture nothing, which also
    // lets the forms be constexpr.
    bool (*fits)(std::string_view text);
    // Completes the sentence "must be ..." in the error text.
    const char* description;
};

// The parameter is unsigned because std::isalnum is undefined for negative values, which a plain
// char outside ASCII can have.
bool isLetterOrDigit(unsigned char character) { return std::isalnum(character) != 0; }

constexpr Form kText{[](std::string_view) { return true; }, "a text"};
// The listed characters keep out a scheme, path, user name or query: "localhost:8080" fits,
// "localhost/api" does not. The port itself is not checked.
constexpr Form kHost{[](std::string_view text) { return !text.empty() && text.find_first_of("/@?# ") == text.npos; },
                     "a host name with an optional port"};
constexpr Form kUrl{[](std::string_view text) { return text.starts_with("https://") || text.starts_with("http://"); },
                    "an http or https address"};
constexpr Form kKey{
    [](std::string_view text) { return text.size() == kKeyLength && std::ranges::all_of(text, isLetterOrDigit); },
    "20 letters and digits"};
constexpr Form kVersion{
    [](std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789.") == text.npos; },
    "a text of digits and points"};

struct TextSetting {
    const char* key;
    // Refers into the Settings object that the table was made for, so a row must not outlive that
    // object.
    std::string& value;
    Form form;
};

// One row for each text setting: its key in the file, the member that receives it and the form it
// must have. The table is made anew for each call because its references belong to the given
// object.
std::vector<TextSetting> textSettingsOf(Settings& all) {
    return {
        {"api_host", all.apiHost, kHost},
        {"socket_host", all.socketHost, kHost},
        {"config_host", all.configHost, kHost},
        {"picture_host", all.pictureHost, kHost},
        {"encrypt_key", all.encrypt_key, kKey},
        {"ca_file", all.caFile, kText},
        {"probe_url", all.probeUrl, kUrl},
        {"application_id", all.applicationId, kText},
        {"version", all.version, kVersion},
        {"version_code", all.versionCode, kVersion},
        {"admob_app_id", all.ads.admobAppId, kText},
        {"unity_game_id", all.ads.unityGameId, kText},
        {"banner_unit", all.ads.banner, kText},
        {"exit_banner_unit", all.ads.exitBanner, kText},
        {"interstitial_unit", all.ads.interstitial, kText},
        {"interstitial_backup_unit", all.ads.interstitialBackup, kText},
        {"rewarded_unit", all.ads.rewarded, kText},
        {"rewarded_backup_unit", all.ads.rewardedBackup, kText},
        {"faq_url", all.links.faq, kUrl},
        {"privacy_policy_url", all.links.privacyPolicy, kUrl},
        {"terms_url", all.links.terms, kUrl},
        {"facebook_url", all.links.facebook, kUrl},
        {"instagram_url", all.links.instagram, kUrl},
        {"twitter_url", all.links.twitter, kUrl},
        {"store_page_url", all.links.storePage, kUrl},
    };
}

// Both limits are allowed: 200 and 8192 fit, 199 and 8193 do not.
bool isWindowSide(const Value& side) {
    return side.isNumber() && side.asInt() >= kSmallestWindowSide && side.asInt() <= kLargestWindowSide;
}

/// What is wrong with the entry; empty when it was taken.
std::string take(Settings& all, const std::string& key, const Value& value) {
    if (key == "sandbox_ads") {
        // The value is stored before its kind is checked. That has no effect on a refusal, because
        // settingsFrom then drops the whole object.
        all.sandboxAds = value.asBool();
        return value.kind() == Value::Kind::Bool ? "" : "must be true or false";
    }
    if (key == "window_size") {
        all.windowSize = {value.at(0).asFloat(), value.at(1).asFloat()};
        // Exactly two numbers are wanted: [1280, 720] fits, while [1280] or ["1280", "720"] is
        // refused.
        const bool fits = value.asVector().size() == 2 && std::ranges::all_of(value.asVector(), isWindowSide);
        return fits ? "" : "must be a width and a height, such as [1280, 720]";
    }
    for (const TextSetting& setting : textSettingsOf(all)) {
        if (key != setting.key) continue;
        setting.value = value.asString();
        // The kind is checked as well as the form, since kText accepts anything and would let a
        // number pass once it is converted.
        if (value.isString() && setting.form.fits(setting.value)) return "";
        return std::string("must be ") + setting.form.description;
    }
    return "is not a setting";
}

// `error` may be null when the caller does not want the reason. Returning nullopt lets a caller
// refuse in one statement.
std::nullopt_t refuse(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return std::nullopt;
}

// Not owned; null means that the defaults hold.
const Settings* current = nullptr;

}  // namespace

std::optional<Settings> settingsFrom(const ValueMap& entries, std::string* error) {
    Settings all;
    for (const auto& [key, value] : entries) {
        const std::string problem = take(all, key, value);
        // Gives a text such as "sandbox_ads" must be true or false. The key is named, but not the
        // value, which could be the encryption key.
        if (!problem.empty()) return refuse(error, '"' + key + "\" " + problem);
    }
    // This check and the derived values wait until the loop is over, so that the order of the
    // entries does not matter.
    if (entries.has("api_host") && all.encrypt_key.empty()) return refuse(error, R"("api_host" needs "encrypt_key")");
    if (!entries.has("socket_host")) all.socketHost = all.apiHost;
    if (!entries.has("probe_url")) all.probeUrl = "https://" + all.apiHost + "/";
    return all;
}

std::optional<Settings> readSettings(const std::string& path, std::string* error) {
    std::error_code failure;
    // Only a file that is known to be absent gives the defaults. When the lookup itself fails, the
    // code goes on to open the file, so that a failure there is reported.
    if (!std::filesystem::exists(path, failure) && !failure) return Settings{};

    const std::ifstream file(path);
    if (!file) return refuse(error, "the file cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    const std::optional<Value> root = parseJson(text.str());
    if (!root || !root->isMap()) return refuse(error, "the file is not a JSON object");
    return settingsFrom(root->asMap(), error);
}

const Settings& settings() {
    static const Settings defaults;
    return current ? *current : defaults;
}

void useSettings(const Settings& given) {
    current = &given;
    // Afterwards settings() gives the defaults again instead of following a pointer to an object
    // that may be gone.
    atShutdown([] { current = nullptr; });
}

}  // namespace Tarlow
