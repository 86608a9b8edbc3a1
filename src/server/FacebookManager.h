#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "framework/Vocabulary.h"

namespace ZServer {

/// The game's side of the host's Facebook login. Commands return at once; the answers of a login go on to
/// `ServerManager`. Main thread only.
class FacebookManager {
public:
    static FacebookManager* getInstance();

    void init();
    void login(const std::vector<std::string>& permissions);
    /// Forgets the account without waiting for the host.
    void logout();
    /// `fields` are separated by commas.
    void fetchProfile(const std::string& fields);
    void refreshProfile();
    bool isLoggedIn() const { return loggedIn; }

    void onFacebookNativeResponse(const std::string& json);

    std::string userID;
    std::string accessToken;

private:
    static FacebookManager* fbObject;

    void onLoginAnswer(const ValueMap& answer);
    void onProfileAnswer(const ValueMap& answer);
    void onRefreshAnswer(const ValueMap& answer);
    /// An empty answer is no account.
    void takeAccount(const ValueMap& answer);

    bool loggedIn = false;
};

}  // namespace ZServer
