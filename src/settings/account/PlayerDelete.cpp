/*
 * Handles both ends of an account deletion in one popup, and the pending flag chooses between
 * them. Without it the popup asks for confirmation, sends the request and signs out on success.
 * With it the popup tells the player that deletion is under way and offers to revoke the request
 * or log out. The isPendingDeletion key is set when the notice is created and cleared only by a
 * successful revoke.
 */
#include "settings/account/PlayerDelete.h"

#include "core/native/Native.h"
#include "server/ServerManager.h"
#include "settings/account/PlayerRevoke.h"
#include "settings/account/SignOut.h"

namespace Tarlow {
namespace {

using ZLayer::LayoutData;
using ZLayer::ZButton;

const ZLayer::AssetDescriptor PlayerDeletepopupAssetList;

constexpr int kDimmingOpacity = 150;
constexpr Colour kYellow{255, 255, 0};
constexpr TextStyle kHeadline{.size = 35, .colour = kYellow};
constexpr TextStyle kNote{.size = 40, .colour = kYellow, .align = HAlign::Left};

constexpr const char* kTerms =
    "\nYou can cancel the deletion process within 30 days.\nAfter 30 days, your account and all your progress and data "
    "will be permanently deleted, and you won't be able to retrieve your account.";
constexpr const char* kBlocked =
    "It may take up to 30 days from the initiation of the deletion process to delete all game data. During this "
    "process, your account is blocked and you won't be able to play Tarlow on this account.\n\n";
constexpr const char* kAtStake =
    "\nAny progress or purchases made on this account will be lost unless the deletion request is revoked within 30 "
    "days.";
constexpr const char* kFailure = "Something went wrong!";

void logStep(const std::string& step) { game().logEvent("delete_account", step, "delete_account"); }

// Translates the text itself, so callers pass the plain English string. The native toast is
// separate from the popup and can be used just before signing out.
void toast(const std::string& key) { native().displayToast(game().getLanguageString(key)); }

}  // namespace

PlayerDelete::PlayerDelete(bool pending)
    : GamePopup(PlayerDeletepopupAssetList, POPUP_ID_PLAYER_DELETE), pending(pending) {
    init(false);
    // Written as soon as the notice is created, before its assets load.
    if (pending) game().setBoolForKey("isPendingDeletion", true);
}

void PlayerDelete::AssetsLoaded() {
    GamePopup::AssetsLoaded();
    LoadLayout("PlayerDelete");
    setTransperancy(kDimmingOpacity);
    // A request that is on its way cannot be called back, so its answer must still find this popup.
    listenForBackKey(this, [this] {
        // The notice ignores the back key altogether, leaving Revoke Request and Logout as its
        // buttons. The question ignores it only while the loader is up.
        if (!pending && !isLoaderShown()) HD_laterBtnClick(nullptr);
    });
}

Node* PlayerDelete::CreateCustomLayoutObject(LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Rect", "Inner_Layer")) return add(nineSlice(element), element);
    if (element.is("Rect", "header") || element.is("Rect", "coinStack6")) return add(sprite(element), element);
    // The parts above are common to both faces. The rest share element names, such as btn_green
    // and btn_red, but differ in text and handler, so a button changed on one side leaves the
    // other as it is.
    return pending ? addNoticePart(element) : addQuestionPart(element);
}

Node* PlayerDelete::addQuestionPart(const LayoutData& element) {
    if (element.is("Label", "title")) return add(header("Account Deletion", 55), element);
    if (element.is("Label", "msg")) return addText(element, "Are you sure you want to delete your account?", kHeadline);
    if (element.is("Label", "body1")) return addText(element, kTerms, {.size = 32, .lineSpacing = -8});
    if (element.is("Button2", "btn_green"))
        return add(greenButton("Later", &PlayerDelete::HD_laterBtnClick, 40), element);
    if (element.is("Button2", "btn_red"))
        return add(redButton("Delete", &PlayerDelete::HD_deleteBtnClick, 40), element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &PlayerDelete::HD_laterBtnClick)), element);
    return nullptr;
}

// Has no branch for btn_close, so a close button in the shared layout is left out here.
Node* PlayerDelete::addNoticePart(const LayoutData& element) {
    if (element.is("Label", "title")) return add(header("Requested For Deletion", 45), element);
    if (element.is("Label", "msg")) return addText(element, "Account deletion is currently underway.", kHeadline);
    if (element.is("Label", "body1")) return addText(element, kBlocked, {.size = 30, .lineSpacing = -8});
    if (element.is("Label", "msg2")) return addText(element, "Note:", kNote);
    if (element.is("Label", "body2")) return addText(element, kAtStake, {.size = 30});
    if (element.is("Button2", "btn_green"))
        return add(greenButton("Revoke Request", &PlayerDelete::HD_revokeBtnClick, 30), element);
    if (element.is("Button2", "btn_red"))
        return add(redButton("Logout", &PlayerDelete::HD_logoutBtnClick, 40), element);
    return nullptr;
}

Node* PlayerDelete::addText(const LayoutData& element, const std::string& key, const TextStyle& style) {
    return add(label(key, style.within(element.size)), element);
}

void PlayerDelete::HD_laterBtnClick(ZButton*) { popups().dismissPopup(this); }

void PlayerDelete::HD_deleteBtnClick(ZButton*) {
    // The loader does more than show progress: the back key handler checks it, so it has to be up
    // before the request leaves.
    showLoader(true);
    logStep("delete_account_confirm");
    server().deletePlayer(whileAlive(this, &PlayerDelete::onDeletePlayer));
}

void PlayerDelete::HD_revokeBtnClick(ZButton*) {
    logStep("revoke_account");
    server().revokePlayer(whileAlive(this, &PlayerDelete::onRevokePlayer));
}

void PlayerDelete::HD_logoutBtnClick(ZButton*) {
    showLoader(true);
    signOut();
}

void PlayerDelete::onDeletePlayer(ErrorCode code, const std::string&) {
    // A failed request leaves the question open with the loader gone, so the player can try again
    // or choose Later.
    if (code != ERROR_CODE_OK) {
        showLoader(false);
        return toast(kFailure);
    }
    // On success the popup goes first and the sign-out follows, since a blocked account cannot go
    // on playing.
    popups().dismissPopup(this);
    signOut();
}

void PlayerDelete::onRevokePlayer(ErrorCode code, const std::string& response) {
    showLoader(false);
    // An OK code alone is not enough, because the response must be empty too. OK with an empty
    // response means revoked, and OK with any text is reported as an account already deleted.
    // Another code shows the general failure. The last two both end in a sign-out, with the stored
    // flag left set.
    if (code != ERROR_CODE_OK || !response.empty()) {
        toast(code == ERROR_CODE_OK ? "Account had been deleted" : kFailure);
        return signOut();
    }
    // The mark is kept in two places, the stored key and the loaded player data, and both have to
    // be cleared to agree that nothing is pending.
    game().setBoolForKey("isPendingDeletion", false);
    game().playerVO->setValueFor(PlayerDetailVO::kIsPendingDeletion, false);
    // Opened first, so that the lobby's other popups wait for it.
    openPopup<PlayerRevoke>();
    popups().dismissPopup(this);
}

}  // namespace Tarlow
