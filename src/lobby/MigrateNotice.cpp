/*
 * Walks the player through moving a Facebook login to a guest or Google one. A tap on the Notice
 * page fills `target` and calls migrate(), and the answer decides whether a Success or a
 * ChooseAccount page opens next. ChooseAccount sends the same request again with the player's
 * decision, so `target` is handed from page to page. One layout serves the three pages, and
 * CreateCustomLayoutObject picks the elements that belong to the current one. The Success page
 * logs the player out as it is built, so both of its buttons lead to LoginScreen.
 */
#include "lobby/MigrateNotice.h"

#include "core/native/Native.h"
#include "engine/base/Strings.h"
#include "framework/ZProfilePic.h"
#include "framework/ZSerialisationUtil.h"
#include "lobby/LoginScreen.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

using ZLayer::ZSerialisationUtil;

const ZLayer::AssetDescriptor migrateNoticeAssetList;

constexpr TextStyle kNotice{.size = 50, .colour = kGold, .shrinks = true};
constexpr TextStyle kPrompt{.size = 50};
constexpr TextStyle kName{.size = 40, .shrinks = true};
// The pages share one "noticeText" element. On the success page an element at y = 900 would have
// its text at y = 620.
constexpr Vec2 kSuccessTextShift{0, -280};
/// The next page covers this one before it goes.
constexpr float kHandOverTime = 0.33f;

// The values of "success" in the service's answer that open a further page.
enum Outcome { kMigrated = 1, kHasOtherProfile = 2 };

/// A line of a profile's column: the labels `element` + 1 or 2, and `element` + "Val" + 1 or 2.
struct Figure {
    const char* element;
    const char* caption;
    const char* key;
};

// A new figure needs a row here and, in the layout, its caption and value labels for both columns.
constexpr Figure kFigures[] = {{"level", "Level :", PlayerDetailVO::kLevel},
                               {"coin", "Coins :", PlayerDetailVO::kCoins},
                               {"cash", "Cash :", PlayerDetailVO::kCash}};

const char* titleOf(MigrateNotice::Page page) {
    using enum MigrateNotice::Page;
    return page == Notice ? "Notice" : page == ChooseAccount ? "Choose Account" : "Migration Success";
}

// Gives null for an element that is no figure. With "coinVal2" the "coin" row matches and "Val"
// makes it the profile's coins, aligned left; "coin2" gives the caption "Coins :", aligned right,
// so that the two texts meet.
Label* figureLabel(const ZLayer::LayoutData& element, const ValueMap& profile, Colour colour) {
    TextStyle style{.size = 40, .colour = colour, .box = element.size, .shrinks = true};
    for (const Figure& figure : kFigures) {
        if (!element.isLike("Label", figure.element)) continue;
        const bool isValue = contains(element.name, "Val");
        style.align = isValue ? HAlign::Left : HAlign::Right;
        return label(isValue ? profile[figure.key].asString() : figure.caption, style);
    }
    return nullptr;
}

// Takes down the loader that the request put up. The page stays open, so the player can tap again.
void reportFailure() {
    showLoader(false);
    native().displayToast("Something went wrong!");
}

}  // namespace

// In the body, `target` and `otherProfile` name the parameters, which have been moved from by
// then. Code added here has to read the members through `this`.
MigrateNotice::MigrateNotice(Page page, Target target, ValueMap otherProfile)
    : GamePopup(migrateNoticeAssetList, POPUP_ID_MIGRATE_NOTICE),
      page(page),
      target(std::move(target)),
      otherProfile(std::move(otherProfile)) {
    init(false);
    if (page == Page::Success) game().logoutPlayer();
}

void MigrateNotice::AssetsLoaded() {
    logPopupShown("MigrateNotice");
    GamePopup::AssetsLoaded();
    LoadLayout("MigrateNotice");
    listenForBackKey(this, nullptr);
    showLoader(false);
}

// The order of the tests matters: the first four elements are common to the pages, then Notice and
// ChooseAccount return through their own helpers, so "migrated" and "ok" are built on the Success
// page alone. An element of another page gives null.
Node* MigrateNotice::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Label", "title")) return add(header(titleOf(page), 55), element);
    if (element.is("Label", "noticeText")) return addNoticeText(element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &MigrateNotice::HD_onCloseBtnClick)), element);
    if (page == Page::Notice) return addMigrationChoice(element);
    if (page == Page::ChooseAccount) return addProfileChoice(element);
    if (element.is("Rect", "migrated")) return add(sprite(element), element);
    if (element.is("Button2", "ok")) return add(greenButton("Ok", &MigrateNotice::HD_onOkBtnClick, 45), element);
    return nullptr;
}

Node* MigrateNotice::addNoticeText(const ZLayer::LayoutData& element) {
    const TextStyle style = kNotice.within(element.size);
    if (page == Page::Notice) return add(label("Facebook account needs to be Migrated", style), element);
    if (page == Page::ChooseAccount) {
        return add(
            label("Select the account that you want to continue to use. This account has multiple profiles.", style),
            element);
    }
    // Relies on the `target` passed on by the page before; a default one would read as Google.
    const std::string text =
        formatted("We have Successfully Migrated your Facebook Account to %s.", target.toGuest ? "Guest" : "Google");
    return add(label(text, style), element.position + kSuccessTextShift);
}

Node* MigrateNotice::addMigrationChoice(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "migration")) return add(sprite(element), element);
    if (element.is("Label", "refreshIn"))
        return add(label("Migrate to following Options", kPrompt.within(element.size)), element);
    if (element.is("Button2", "guest"))
        return add(greyButton("Migrate to Guest", &MigrateNotice::HD_onGuestBtnClick, 45), element);
    if (element.is("Button2", "google")) {
        auto* button = ZLayer::ZButton::createSpriteZButton("Common", "migrateGoogle",
                                                            handler(&MigrateNotice::HD_onGoogleBtnClick));
        button->setContentSize(element.size);
        return add(zooming(button), element);
    }
    return nullptr;
}

/// The player's own profile is the first column, in gold.
Node* MigrateNotice::addProfileChoice(const ZLayer::LayoutData& element) {
    // The number in the element's name selects the column: "name1" shows the player's own profile
    // and "name2" the other. The divider and the oval background read no profile, so the choice
    // makes no difference to them.
    const bool isOwn = getIndexFromLayoutNameString(element.name) == 1;
    const ValueMap& profile = isOwn ? game().playerVO->getVO() : otherProfile;
    if (element.is("Rect", "divider") || element.is("Rect", "Oval_Bg")) return add(nineSlice(element), element);
    if (element.isLike("Profile", "profileMask")) {
        return add(make<ZLayer::ZProfilePic>(profile[PlayerDetailVO::kImage].asInt(),
                                             profile[PlayerDetailVO::kInventorySelectedFrame].asInt(), element.size),
                   element);
    }
    if (element.isLike("Label", "name"))
        return add(playersWords(profile[PlayerDetailVO::kName].asString(), kName.within(element.size)), element);
    if (element.isLike("Button2", "choose")) {
        // Both buttons end in migrate() with the `target` this page was opened with, and differ
        // only in the profile to keep.
        const auto onClick = isOwn ? &MigrateNotice::HD_onChoose1BtnClick : &MigrateNotice::HD_onChoose2BtnClick;
        return add(greenButton("Choose", onClick, 45), element);
    }
    Label* figure = figureLabel(element, profile, isOwn ? kGold : kWhite);
    return figure ? add(figure, element) : nullptr;
}

void MigrateNotice::HD_onCloseBtnClick(ZLayer::ZButton*) {
    // The two earlier pages leave the player logged in, so a plain dismissal is enough for them.
    if (page != Page::Success) return popups().dismissPopup(this);
    // The player is logged out by now, and the lobby would refuse every online tap.
    popups().discard(this);
    goTo<LoginScreen>();
}

void MigrateNotice::HD_onGuestBtnClick(ZLayer::ZButton*) {
    // A guest login needs no credentials. This also clears those of an earlier Google attempt on
    // this page, and the request can go out at once.
    target = {true, "", ""};
    migrate(kAsk);
}

void MigrateNotice::HD_onGoogleBtnClick(ZLayer::ZButton*) {
    // The loader stays up across both steps, the Google login and the migration request that
    // onGoogleLogin sends after it.
    showLoader(true);
    server().doSilentLogin(MODE_GOOGLE, whileAlive(this, &MigrateNotice::onGoogleLogin));
}

void MigrateNotice::HD_onOkBtnClick(ZLayer::ZButton*) {
    // Stored before the change of scene, so that the new login type is already in place when
    // LoginScreen opens.
    game().setStringForKey("forceLogin", target.toGuest ? R"({"guest":1})" : R"({"google":1})");
    game().logoutPlayer();
    popups().discard(this);
    goTo<LoginScreen>();
}

// Sends kAsk first; if the service finds a second profile, the ChooseAccount page calls this again
// with one of the other two types. The type goes out as its number, 0, 1 or 2, so reordering
// MigrateType would change the meaning of the request.
void MigrateNotice::migrate(MigrateType type) {
    ValueMap request{{"did", native().getUniqueID()},
                     {"userId", playerText(PlayerDetailVO::kId)},
                     {"loginType", target.toGuest ? MODE_GUEST : MODE_GOOGLE},
                     {"migrateType", type}};
    // The Google keys are left out of a guest request altogether instead of being sent empty.
    if (!target.toGuest) {
        request["googleId"] = target.tempGoogleId;
        request["googleToken"] = target.tempGoogleToken;
    }
    showLoader(true);
    server().migrateFBProfile(ZSerialisationUtil::getStringFromValueMap(request),
                              whileAlive(this, &MigrateNotice::onMigrateProfileResponse));
}

void MigrateNotice::onGoogleLogin(ErrorCode code, const std::string& json) {
    // Returns before `target` is touched, so a failed login leaves it as it was.
    if (code != ERROR_CODE_OK) return reportFailure();
    const ValueMap credentials = ZSerialisationUtil::getValueMapFromString(json);
    target = {false, credentials["googleId"].asString(), credentials["googleToken"].asString()};
    migrate(kAsk);
}

void MigrateNotice::onMigrateProfileResponse(ErrorCode code, const std::string& json) {
    // A failed request must return before the dismissal below is scheduled, or the player would
    // lose the page and could not try again.
    if (code != ERROR_CODE_OK) return reportFailure();
    showLoader(false);
    // Scheduled before the answer is read, so this page goes whichever outcome follows.
    runAfter(kHandOverTime, [this] { popups().dismissPopup(this); });
    const ValueMap answer = ZSerialisationUtil::getValueMapFromString(json);
    if (answer["success"].asInt() == kMigrated) {
        // Logged for a completed move only. When the player first had to choose a profile, this
        // runs on the ChooseAccount page, after its second request.
        game().logEvent("login", target.toGuest ? "facebook_to_guest" : "facebook_to_google", "login");
        openPopup<MigrateNotice>(Page::Success, target);
    } else if (answer["success"].asInt() == kHasOtherProfile) {
        // "data" holds the other profile, which fills the second column of the next page.
        openPopup<MigrateNotice>(Page::ChooseAccount, target, answer["data"].asMap());
    }
}

}  // namespace Tarlow
