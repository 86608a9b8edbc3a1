/*
 * Builds the hub's tabs, its search field and the selection of friends to challenge, and keeps
 * them in step with the tab that is open. Layout elements pass through buildListElement(), which
 * stores the nodes that later change. A tab switch then selects the panel, fetches its list and
 * resets the shared controls for that tab. The selection is one list of ids for the whole hub:
 * rows add to it and take from it, and each change redraws the count and the challenge button.
 */
#include "core/screen/Buttons.h"
#include "core/screen/Controls.h"
#include "core/screen/Texts.h"
#include "friends/hub/FindPlayers.h"
#include "friends/hub/PWFPopup.h"
#include "friends/hub/PlayerCell.h"
#include "friends/hub/TabPanel.h"
#include "lobby/MainLobby.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

struct TabTexts {
    const char* element;
    const char* caption;
    const char* hint;
};
// The rows must stay in the order of TabType: showControlsOf() takes the hint by tab number, while
// the captions are found by the element's name.
constexpr TabTexts kTabTexts[kFriendTabCount] = {
    {"facebook", "facebook", ""},
    {"friends", "Friend", ""},
    {"addFriends", "Recent", "Add game friends\nfrom recently played games"},
    {"requests", "Request", "Accept Challenge\nand friend request"},
};

constexpr TextStyle kTabCaption{.size = 32};
constexpr TextStyle kHint{.size = 35, .lineSpacing = -10};
constexpr FieldStyle kSearchField{.fontSize = 34, .maxLength = 14};

constexpr Colour kRuleColour{197, 144, 255};
constexpr Colour kMagnifierColour{166, 166, 166};
constexpr Vec2 kMagnifierFromCentre{-150, 0};
/// The search takes the place of the button beside it where that is hidden.
constexpr float kSearchWidening = 100;
/// Without the challenge button the invitation moves to the middle.
constexpr float kShareStripShift = -250;

constexpr Vec2 kBadgeFromCorner{-25, -15};
constexpr float kBadgePulseTime = 1;
constexpr float kBadgePulseScale = 1.25f;

bool hasUnseenRequests() { return playerFlag(PlayerDetailVO::kIsPlayWithFriendsNotification); }

}  // namespace

// Turns one layout element into a node, or returns null for one that is not its own. The order of
// the layout matters: "Search" is placed on searchBackground, so "searchBG1" has to come before
// it.
Node* PWFPopup::buildListElement(const ZLayer::LayoutData& element) {
    if (element.type == "Tab") return addTabButton(element);
    for (const TabTexts& texts : kTabTexts) {
        if (element.is("Label", texts.element)) return add(label(texts.caption, kTabCaption), element);
    }
    if (element.is("Rect", "drawLine")) {
        Sprite* rule = add(nineSlice(element), element);
        rule->setColour(kRuleColour);
        return rule;
    }
    if (element.is("Rect", "tabPanel")) return addTabPanels(element);
    if (element.is("Label", "tabInfo")) return tabInfoLabel = add(label("", kHint.within(element.size)), element);

    if (element.is("Rect", "searchBG1")) return addSearchFrame(element);
    if (element.is("Rect", "Search")) {
        const Vec2 position = searchBackground->getContentSize().centre() + kMagnifierFromCentre;
        Sprite* magnifier = addTo(searchBackground, sprite(element), position);
        magnifier->setColour(kMagnifierColour);
        return magnifier;
    }
    if (element.is("TextField", "search")) return addSearchBox(element);
    if (element.is("Button2", "findFriend")) {
        findFriendButton = add(greenButton("", &PWFPopup::onFindClicked, 5), element);
        return withAddPlayerIcon(findFriendButton, 0.65f);
    }

    if (element.isLike("Rect", "Side_Faded")) return addSideOrnament(element);
    if (element.is("Label", "selectInfo")) return selectionLabel = add(label("", {.size = 30})->setBold(true), element);
    return nullptr;
}

Node* PWFPopup::addTabPanels(const ZLayer::LayoutData& element) {
    // The panels are all built at once on the same spot, and `tabs` is given each one under its
    // tab number. The node returned is the panel of the tab selected at that moment.
    for (int tab = 0; tab < kFriendTabCount; ++tab) {
        tabPanels[tab] = add(make<TabPanel>(static_cast<TabType>(tab), element.size), element);
        tabs.setPanel(tab, tabPanels[tab]);
    }
    return tabPanels[tabs.selected()];
}

Node* PWFPopup::addTabButton(const ZLayer::LayoutData& element) {
    Node* button = add(tabs.makeButton(element, [this](int tab) { HD_OnTabSwitch(tab); }), element);
    // The badge exists only if requests were waiting when the button was built, so requestsBadge
    // may stay null. It grows to 1.25 times its size in one second and shrinks back in the next,
    // without end.
    if (Tabs::indexOf(element) == TAB_TYPE_REQUESTS && hasUnseenRequests()) {
        const Vec2 corner{element.size.width, element.size.height};
        requestsBadge = addTo(button, sprite("Common/Exclaimation.png"), corner + kBadgeFromCorner);
        requestsBadge->setName("requestsBadge");
        requestsBadge->runAction(
            forever(sequence(scaleTo(kBadgePulseTime, kBadgePulseScale), scaleTo(kBadgePulseTime, 1))));
    }
    return button;
}

Node* PWFPopup::addSearchFrame(const ZLayer::LayoutData& element) {
    searchBackground = add(nineSlice("Common/searchBG.png", element.size), element);
    // Kept with its layout element, because showControlsOf() works out width and place from the
    // original values each time.
    searchParts.emplace_back(searchBackground, element);
    return searchBackground;
}

Node* PWFPopup::addSearchBox(const ZLayer::LayoutData& element) {
    searchBox = add(editBox(element.size, "Search Friends", kSearchField), element);
    searchBox->setEvents({.changed = [this](const std::string& text) { editBoxTextChanged(text); }});
    searchParts.emplace_back(searchBox, element);
    return searchBox;
}

// Both sides use one picture, mirrored for the right. The name alone decides: "Side_Faded2" is the
// right one and any other match is the left, so showControlsOf() needs both in the layout.
Node* PWFPopup::addSideOrnament(const ZLayer::LayoutData& element) {
    Sprite* ornament = add(sprite("Common/Side_Faded.png"), element);
    const bool isRight = element.name == "Side_Faded2";
    ornament->setFlipped(isRight, false);
    return (isRight ? sideFadedRight : sideFadedLeft) = ornament;
}

// The tour calls this as well, so its tab steps do all that a tap does, including the log entry,
// the fetch and the clearing of the requests flag.
void PWFPopup::HD_OnTabSwitch(int tab) {
    logPopupClick(kAnalyticsName);
    tabs.select(tab);
    refreshTab(tab);
    showControlsOf(static_cast<TabType>(tab));
    if (tab == TAB_TYPE_REQUESTS && hasUnseenRequests()) markRequestsSeen();
}

void PWFPopup::onFindClicked(ZLayer::ZButton*) { openPopup<FindPlayers>(); }

// Only the panel of the open tab is filtered.
void PWFPopup::editBoxTextChanged(const std::string& text) { tabPanels[tabs.selected()]->showFriendsWithName(text); }

// Rows and answers from the server reach this through current(). A panel is null until
// addTabPanels() has run, and then nothing is fetched. The tab is used as an index without a
// check, so it must be a valid TabType.
void PWFPopup::refreshTab(int tab) {
    if (tabPanels[tab]) tabPanels[tab]->refetchTabs();
}

// Sets the shared controls afresh from the tab alone, whatever tab was open before. It uses nodes
// from the whole layout, so it may run only once the layout is built.
void PWFPopup::showControlsOf(TabType tab) {
    const bool hasFriends = listsFriends(tab);
    const bool offersLink = tab == TAB_TYPE_FACEBOOK_FRIENDS && !game().isLoginFacebook();

    tabInfoLabel->setText(game().getLanguageString(kTabTexts[tab].hint));
    tabInfoLabel->setVisible(!hasFriends);
    // Counted from the stored shareStripX and not from the present position, so repeated switches
    // do not push the strip further each time.
    shareStrip->setPositionX(shareStripX + (hasFriends ? 0 : kShareStripShift));
    facebookPanel->setVisible(offersLink);
    // A Facebook tab that offers the login has no friends to tick yet, so the challenge button
    // makes way for the login panel.
    challengeButton->setVisible(hasFriends && !offersLink);
    selectionLabel->setVisible(hasFriends);
    for (Node* ornament : {sideFadedLeft, sideFadedRight}) ornament->setVisible(hasFriends);

    findFriendButton->setVisible(tab == TAB_TYPE_GAME_FRIENDS);
    // With the button hidden, a field 400 wide becomes 500 wide and its centre moves 50 to the
    // left. For nodes placed by their centre, the right edge stays put and the left edge moves out
    // by 100.
    const float widening = findFriendButton->isVisible() ? 0 : kSearchWidening;
    for (const auto& [node, element] : searchParts) {
        node->setVisible(hasFriends);
        node->setContentSize(element.size + Size{widening, 0});
        node->setPositionX(element.position.x - widening / 2);
    }
    // A name typed for one tab is not carried over to the next.
    searchBox->setText("");
}

// The flag is cleared on the server and in the local player data. Without the local change,
// hasUnseenRequests() would stay true and the next switch to the tab would send the reset again.
// The lobby is updated last, after the flag has changed, and only if it is the current scene.
void PWFPopup::markRequestsSeen() {
    if (requestsBadge) requestsBadge->setVisible(false);
    server().resetPWFNotificationFlag();
    game().playerVO->setValueFor(PlayerDetailVO::kIsPlayWithFriendsNotification, false);
    if (auto* lobby = currentSceneAs<MainLobby>()) lobby->updateUIFromGetProfile();
}

void PWFPopup::selectFriendInList(const std::string& id) {
    selectedFriendIds.push_back(id);
    showSelection();
}

// Erases every copy of the id and does nothing if there is none, so RemovePlayer can call it
// without asking whether the friend was ticked.
void PWFPopup::deSelectFriendInList(const std::string& id) {
    std::erase(selectedFriendIds, id);
    showSelection();
}

bool PWFPopup::isFriendSelected(const std::string& id) const { return std::ranges::count(selectedFriendIds, id) > 0; }

// Has to follow every change of selectedFriendIds. With no ids the text is empty and the challenge
// button is disabled; with two the label gets the count "2" and the button is enabled.
void PWFPopup::showSelection() {
    const std::size_t count = selectedFriendIds.size();
    selectionLabel->setText(count > 0 ? filledText("%lu friends selected", {std::to_string(count)}) : "");
    setGreenEnabled(challengeButton, count > 0);
}

}  // namespace Tarlow
