#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "framework/Vocabulary.h"
#include "server/ServerTypes.h"

namespace Tarlow {

/// Links the player's Facebook or Google account to the game account, or switches to the game account that already has
/// it. It is an unseen child of the popup that offers the link, so the road ends when that popup closes.
class AccountLink : public Node {
public:
    enum class Outcome { SignInFailed, Linked };

    explicit AccountLink(ZServer::Mode loginMode, std::function<void(Outcome)> onOutcome = nullptr);

    void start();
    /// The owner passes on every popup that closes above it.
    void onDismissPopup(int popupId, const std::string& data);

private:
    void onSignIn(ErrorCode code, const std::string& answer);
    void onLoginMerge(ErrorCode code, const std::string& answer);
    void onProfileLoadComplete(ErrorCode code);

    void markLinked();
    void signOut();
    void switchAccount();
    void reloadProfile();
    bool isFacebook() const { return loginMode == MODE_FACEBOOK; }

    ZServer::Mode loginMode;
    std::function<void(Outcome)> onOutcome;
};

}  // namespace Tarlow
