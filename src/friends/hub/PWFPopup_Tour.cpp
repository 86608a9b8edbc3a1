/*
 * Leads a new player through the hub in steps, each of which dims the screen except for one button
 * or tab and explains it in a callout. startTour() lays a layer over the hub, loads the callout
 * and the buttons into it and shows the first step. Next moves ftueStep through kTour until the
 * table ends. Skip and the last Next both finish in onCompleteFTUE(), which records the tour as
 * done and removes the layer.
 */
#include "core/data/TutorialFlag.h"
#include "core/screen/Guidance.h"
#include "friends/hub/PWFPopup.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

struct TourStep {
    const char* event;
    const char* message;
    /// The room's button that it shows, or else the tab.
    enum { Create, Join, Tab } target;
    // Read only when the target is Tab; the steps for buttons leave it at its default.
    TabType tab = {};
};

constexpr TourStep kTour[] = {
    {"pwf_ftue_step_id_01", "Create room to play with friends", TourStep::Create},
    {"pwf_ftue_step_id_02", "you can even join an existing room using a room code", TourStep::Join},
    {"pwf_ftue_step_id_04", "you can challenge your Game friends here", TourStep::Tab, TAB_TYPE_GAME_FRIENDS},
    {"pwf_ftue_step_id_05", "you can add friends here from recent games you play", TourStep::Tab,
     TAB_TYPE_RECENT_PLAYERS},
    {"pwf_ftue_step_id_06", "you can find friend request and challenges for game here", TourStep::Tab,
     TAB_TYPE_REQUESTS},
};

constexpr TextStyle kMessage{.size = 30, .textColour = kBlack};
// The mask is replaced at each step and so is added after the callout and the buttons. Their
// higher order keeps them in front of it.
constexpr int kAboveMask = 1;

void logTour(const char* event) { game().logEvent("pwf_ftue", event, "pwf_ftue"); }

}  // namespace

void PWFPopup::startTour() {
    // The layer must exist before the layout is loaded, since buildTourElement() adds to it, and
    // the layout before performAction(), which places the callout and fills the message.
    ftueLayer = add(make<Node>(), Vec2{});
    ftueLayer->addListener(touchBlocker());
    listenForBackKey(ftueLayer.get(), nullptr);
    LoadLayout("PWFPopup/pwfFtue", "FTUE_UI");
    performAction();
}

Node* PWFPopup::buildTourElement(const ZLayer::LayoutData& element) {
    const auto addToTour = [&](auto* node) { return addTo(ftueLayer.get(), node, element, kAboveMask); };
    if (element.is("Rect", "ftue_callout")) return (ftueCallout = addToTour(callout(element.size))).get();
    if (element.is("Label", "FtueMsg"))
        return (ftueMessage = addToTour(label("", kMessage.within(element.size)))).get();
    if (element.is("Button2", "nextStep")) return addToTour(greenButton("Next", &PWFPopup::HD_OnNextBtnClick, 45));
    if (element.is("Button2", "skipFtue")) return addToTour(redButton("Skip", &PWFPopup::HD_OnSkipBtnClick, 45));
    return nullptr;
}

void PWFPopup::HD_OnNextBtnClick(ZLayer::ZButton*) {
    // The step is raised before the test. With five entries, the click on step 4 makes it 5, which
    // is past the end, so the tour completes and kTour is not read there.
    if (++ftueStep < std::ssize(kTour)) return performAction();
    logTour("pwf_ftue_completed");
    onCompleteFTUE();
}

void PWFPopup::HD_OnSkipBtnClick(ZLayer::ZButton*) {
    logTour("pwf_ftue_skip");
    onCompleteFTUE();
}

void PWFPopup::performAction() {
    const TourStep& step = kTour[ftueStep];
    logTour(step.event);

    const bool isTab = step.target == TourStep::Tab;
    const Node* target = isTab ? tabs.button(step.tab) : step.target == TourStep::Create ? createButton : joinButton;
    Sprite* hole = nineSlice(isTab ? "Common/tab1/tab1_00.png" : "Common/btn_green.png", target->getContentSize());
    hole->setPosition(target->getPosition());
    addMaskingLayer(hole);

    // The callout stands right of a button and left of a tab, with its tail towards it.
    const float distance = (ftueCallout->getContentSize().width + target->getContentSize().width) / 2;
    // Half of each width sets them edge to edge: a callout of 400 and a button of 200 have their
    // centres 300 apart.
    ftueCallout->setPosition(target->getPosition() + Vec2{isTab ? -distance : distance, 0});
    ftueCallout->setFlipped(isTab, false);
    ftueMessage->setPosition(ftueCallout->getPosition());
    ftueMessage->setText(game().getLanguageString(step.message));
    // The tab being explained is also opened, so the player sees its list. On the requests tab
    // this marks waiting requests as seen.
    if (isTab) HD_OnTabSwitch(step.tab);
}

void PWFPopup::addMaskingLayer(Node* hole) {
    // The mask of the step before has to go first, or the two would lie on top of each other and
    // cover the new hole.
    if (ftueMask) ftueMask->removeFromParent();
    ClipNode* mask = dimAround(hole);
    // The hole takes the rounded shape of the button or tab, not its rectangle.
    mask->setAlphaThreshold(0);
    ftueMask = addTo(ftueLayer.get(), mask, Vec2{});
}

// Stores the flag on the server and in the local player data, then returns to the game friends,
// since the tour may end on another tab. Removing the layer takes the mask, the callout, the
// buttons and the touch blocker with it.
void PWFPopup::onCompleteFTUE() {
    server().updateFTUEFlag(TUTORIAL_FLAG_PWF_DONE);
    game().playerVO->setValueFor(PlayerDetailVO::kTutorialFlag, TUTORIAL_FLAG_PWF_DONE);
    HD_OnTabSwitch(TAB_TYPE_GAME_FRIENDS);
    ftueLayer->removeFromParent();
}

}  // namespace Tarlow
