/*
 * Greets the player by name and offers the tutorial. Yes starts the tutorial's scene; no records
 * the refusal and turns the same popup into a second page, with another message and a single
 * button that closes it. That change works on nodes which CreateCustomLayoutObject has kept, so
 * the layout has to supply the message and all three buttons.
 */
#include "tutorial/FTUEWelcome.h"

#include "core/screen/Controls.h"
#include "core/screen/Dealer.h"
#include "core/screen/Texts.h"
#include "engine/base/Strings.h"
#include "server/ServerManager.h"
#include "tutorial/Lessons.h"
#include "tutorial/NewFTUEGamePlay.h"
#include "tutorial/TutorialProgress.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor ftueWelcomeAssetList{.plistList = {"FTUE/FTUE_UI.plist"}};

constexpr const char* kAnalyticsName = "FTUEWelcome";
constexpr const char* kClickParameter = "poppop_up_clickup_shown";
constexpr TextStyle kHi{.size = 45};
constexpr Size kPlaqueSize{325, 64};
constexpr int kMessageSize = 55;
constexpr int kSocialNameLength = 14;

// A name from a social login is only trimmed. For other logins a name such as "guest_4821" is
// shown as plain "Guest".
std::string shownName() {
    const std::string name = playerText(PlayerDetailVO::kName);
    if (server().isFBLoggedIn() || game().isLoginGoogle())
        return game().getTrimmedString(name, true, kSocialNameLength);
    return contains(name, "guest") ? "Guest" : name;
}

std::string offer() {
    std::string text = game().getFTUEString("WELCOME_DIALOG");
    // An empty text, or one that begins with a tag, is used as it is, without the welcome and the
    // name.
    if (bringsOwnFont(text)) return text;
    // The name becomes part of the markup, where an unescaped "<" in it would be read as a tag.
    // The text itself is not escaped, so tags further on in it still work.
    return inFont(filledText("Welcome %s, ", {escapeMarkup(shownName())}) + text, kMessageSize);
}

RichText* speech(const std::string& markup, Size box, HAlign alignment) {
    return richText(markup, box)->setAlignment(alignment, VAlign::Centre);
}

}  // namespace

FTUEWelcome::FTUEWelcome() : GamePopup(ftueWelcomeAssetList, POPUP_ID_FTUE_WELCOME) { init(false); }

void FTUEWelcome::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("FTUE/FTUEWelcome", "FTUE_UI");
    if (tutorialFlag() == TUTORIAL_FLAG_UNDECIDED) game().logEvent("ftue_events", "ftue_start", "ftue");
}

Node* FTUEWelcome::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Rect", "Inner_Layer")) return add(nineSlice(element), element);
    if (element.is("Label", "title")) return add(nineSlice("Common/header.png", kPlaqueSize), element);
    if (element.is("Label", "hi")) return add(label("FTUE_HI", kHi), element);
    if (element.is("Rect", "msgText")) return message = add(speech(offer(), element.size, HAlign::Left), element);
    if (element.is("Button2", "btn_yes"))
        return yesButton = add(greenButton("Yes, please", &FTUEWelcome::HD_OnYesSelect, 40), element);
    if (element.is("Button2", "btn_no"))
        return noButton = add(redButton("No, thanks", &FTUEWelcome::HD_OnNoSelect, 40), element);
    if (element.is("Button2", "btn_gotit"))
        return gotItButton = add(hidden(greenButton("Got it", &FTUEWelcome::HD_OnGotItSelect, 50)), element);
    if (element.is("Rect", "dealer")) addChild(Dealer::inLobby(element));
    return nullptr;
}

void FTUEWelcome::HD_OnYesSelect(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName, kClickParameter);
    game().logEvent("first_time_open", "tutorial_start", "ftue");
    // The popup is not dismissed here, because the constructor of the tutorial's scene removes all
    // popups.
    NewFTUEGamePlay::start(false);
}

void FTUEWelcome::HD_OnNoSelect(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName, kClickParameter);
    // This has to be asked before the flag is recorded, since afterwards it is no longer undecided
    // and a first refusal would go unlogged.
    if (tutorialFlag() == TUTORIAL_FLAG_UNDECIDED) game().logEvent("first_time_open", "tutorial_skip", "ftue");
    recordTutorialFlag(TUTORIAL_FLAG_PWF_PENDING);

    // The reply is a node of its own because it is centred, unlike the offer. It takes the size
    // and place of the offer, which is then hidden.
    add(speech(lesson("REVISIT_DIALOG", kMessageSize), message->getContentSize(), HAlign::Centre),
        message->getPosition());
    message->setVisible(false);
    yesButton->setVisible(false);
    noButton->setVisible(false);
    gotItButton->setVisible(true);
}

void FTUEWelcome::HD_OnGotItSelect(ZLayer::ZButton*) { popups().dismissPopup(this); }

}  // namespace Tarlow
