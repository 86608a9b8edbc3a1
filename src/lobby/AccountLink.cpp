/*
 * Runs the sign-in with Facebook or Google and decides what it means for the game account. The
 * sign-in answer leads to a merge, a profile reload or a popup that asks about switching accounts.
 * The choice made in that popup comes back through onDismissPopup, which signs out, switches or
 * reloads. Answers from the server are dropped once the scene that holds this node is no longer
 * the current one.
 */
#include "lobby/AccountLink.h"

#include "core/native/Native.h"
#include "framework/ZSerialisationUtil.h"
#include "lobby/LoginMergePopup.h"
#include "lobby/LoginScreen.h"
#include "lobby/MainLobby.h"
#include "server/ServerManager.h"

namespace Tarlow {

using ZLayer::ZSerialisationUtil;

namespace {

/// A scene lasts to the end of the frame in which it is left, so an answer can still come after a logout.
bool isLeftBehind(const Node& link) { return link.findAncestor<ZLayer::ZScene>() != scenes().getCurrentScene(); }

}  // namespace

AccountLink::AccountLink(ZServer::Mode mode, std::function<void(Outcome)> outcomeListener)
    : loginMode(mode), onOutcome(std::move(outcomeListener)) {}

void AccountLink::start() { server().doSilentLogin(loginMode, whileAlive(this, &AccountLink::onSignIn)); }

// The popup's data is a serialised map, and the first key equal to 1 wins in the order cancel,
// continue, gotit. Data with none of them does nothing.
void AccountLink::onDismissPopup(int popupId, const std::string& data) {
    if (popupId != POPUP_ID_LOGIN_MERGE) return;
    const ValueMap choice = ZSerialisationUtil::getValueMapFromString(data);
    if (choice["cancel"].asInt() == 1) return signOut();
    if (choice["continue"].asInt() == 1) return switchAccount();
    if (choice["gotit"].asInt() == 1) reloadProfile();
}

void AccountLink::onSignIn(ErrorCode code, const std::string& answer) {
    if (isLeftBehind(*this)) return;
    if (code != ERROR_CODE_OK) {
        // A lost connection is not reported to the listener; other failures are.
        if (onOutcome && code != ERROR_CODE_NO_CONNECTION) onOutcome(Outcome::SignInFailed);
        return;
    }

    const char* idKey = isFacebook() ? PlayerDetailVO::kFacebookId : PlayerDetailVO::kGoogleId;
    const std::string linkedId = playerText(idKey);
    // Three cases: with no id stored, the accounts are merged; with "12" stored and "12" in the
    // answer, the link is confirmed; with "12" stored and "34" in the answer, the player is asked.
    if (linkedId.empty()) {
        server().doLoginMerge(loginMode, linkedId, playerText(PlayerDetailVO::kId),
                              whileAlive(this, &AccountLink::onLoginMerge));
    } else if (linkedId == ZSerialisationUtil::getValueMapFromString(answer)[idKey].asString()) {
        markLinked();
        reloadProfile();
    } else {
        openPopup<LoginMergePopup>(LoginMergePopup::MODE_OTHER_ACCOUNT);
    }
}

void AccountLink::onLoginMerge(ErrorCode code, const std::string&) {
    if (isLeftBehind(*this)) return;
    if (code == ERROR_CODE_OK) {
        // The guest flag has to go, because storedLoginMode tests it first and would otherwise log
        // the player in as a guest next time.
        game().setLoginGuest(false);
        markLinked();
    }
    openPopup<LoginMergePopup>(code == ERROR_CODE_OK ? LoginMergePopup::MODE_LINKED
                                                     : LoginMergePopup::MODE_LINK_FAILED);
}

void AccountLink::onProfileLoadComplete(ErrorCode code) {
    // After a failed load the player stays on the present screen.
    if (code == ERROR_CODE_OK && !isLeftBehind(*this)) goTo<MainLobby>(false);
}

void AccountLink::markLinked() {
    if (onOutcome) onOutcome(Outcome::Linked);
    isFacebook() ? game().setLoginFacebook(true) : game().setLoginGoogle(true);
}

void AccountLink::signOut() { isFacebook() ? server().signOutFacebook() : native().signOutUser(); }

void AccountLink::switchAccount() {
    game().logoutPlayer();
    // Written after the logout and before the login screen opens; for Google it holds a map with
    // the single entry google = 1.
    game().setStringForKey("forceLogin",
                           ZSerialisationUtil::getStringFromValueMap({{isFacebook() ? "facebook" : "google", 1}}));
    goTo<LoginScreen>();
}

void AccountLink::reloadProfile() { server().getProfile(whileAlive(this, &AccountLink::onProfileLoadComplete)); }

}  // namespace Tarlow
