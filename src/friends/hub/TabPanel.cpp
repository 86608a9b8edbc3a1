#include "friends/hub/TabPanel.h"

#include <cctype>

#include "core/screen/Controls.h"
#include "friends/hub/PWFPopup.h"
#include "friends/hub/ScrollCell.h"
#include "server/Reply.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor scrollWidgetAssetList{
    .plistList = {"AddFriendsScrollWidget/AddFriendsScrollWidget.plist"}};

struct EmptyList {
    const char* text;
    const char* picture;
};
constexpr EmptyList kEmptyLists[kFriendTabCount] = {
    {"No Friends Added", "AddFriendsScrollWidget/noFriends.png"},
    {"No Friends Added", "AddFriendsScrollWidget/noFriends.png"},
    {"No Games Played", "AddFriendsScrollWidget/noGames.png"},
    {"No Requests Available", "AddFriendsScrollWidget/noRequests.png"},
};

constexpr ScrollView::Bar kBar{{255, 175, 60}, 10, 5};
/// Sets the players apart from the challenges above them.
constexpr float kGapAbovePlayers = 10;
constexpr Vec2 kEmptyPictureShift{0, 55};
constexpr Vec2 kEmptyTextShift{0, -75};

void fetchList(TabType tab, const ZServer::Callback& onAnswer) {
    switch (tab) {
        case TAB_TYPE_FACEBOOK_FRIENDS: return server().getFriendListFacebook(onAnswer);
        case TAB_TYPE_GAME_FRIENDS: return server().getFriendListIngame(onAnswer);
        case TAB_TYPE_RECENT_PLAYERS: return server().getRecentPlayerList(onAnswer);
        case TAB_TYPE_REQUESTS: return server().getFriendPendingRequest(onAnswer);
    }
}

bool containsInAnyCase(const std::string& text, const std::string& part) {
    const auto upper = [](unsigned char c) { return std::toupper(c); };
    return part.empty() || !std::ranges::search(text, part, {}, upper, upper).empty();
}

}  // namespace

TabPanel::TabPanel(TabType tab, Size size) : GameWidget(scrollWidgetAssetList, size), tabType(tab) {}

void TabPanel::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("AddFriendsScrollWidget");
    refetchTabs();
}

Node* TabPanel::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "scrollArea")) return list = add(scrollView(element.size, kBar), element);
    if (element.is("Rect", "scrollCelll")) cellSize = element.size;
    return nullptr;
}

void TabPanel::refetchTabs() {
    if (!list) return;  // It fetches as soon as it is built.
    list->setVisible(false);
    if (tabType == TAB_TYPE_FACEBOOK_FRIENDS && !game().isLoginFacebook()) return;
    fetchList(tabType, ifAlive(this, &TabPanel::HD_OnFriendDetailsUpdate));
}

void TabPanel::showFriendsWithName(const std::string& name) {
    if (!players.isNull()) recreateTabs(name);
}

void TabPanel::recreateTabs(const std::string& filter) {
    const ValueVector& challenges = players["pendingChallengeRequests"].asVector();
    const ValueVector& others = (tabType == TAB_TYPE_REQUESTS ? players["pendingFriendRequests"] : players).asVector();
    const std::size_t count = challenges.size() + others.size();

    list->removeAllChildren();
    list->setInnerHeight(cellSize.height * static_cast<float>(count + 1));
    list->scrollToStart();
    list->setVisible(true);
    if (count == 0) return showEmptyList();

    const PWFPopup* hub = PWFPopup::current();
    Vec2 place{list->getContentSize().width / 2, list->getInnerSize().height - cellSize.height / 2};
    const auto addRows = [&](const ValueVector& rows) {
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            if (!containsInAnyCase((*row)["name"].asString(), filter)) continue;
            const bool isSelected = hub && hub->isFriendSelected((*row)["_id"].asString());
            addTo(list, make<ScrollCell>(tabType, cellSize, row->asMap(), isSelected), place);
            place.y -= cellSize.height;
        }
    };
    addRows(challenges);
    place.y -= kGapAbovePlayers;
    addRows(others);
    list->setBar(list->getChildren().empty() ? std::nullopt : std::optional(kBar));
}

void TabPanel::showEmptyList() {
    const Vec2 centre = list->getContentSize().centre();
    addTo(list, sprite(kEmptyLists[tabType].picture), centre + kEmptyPictureShift);
    addTo(list, label(kEmptyLists[tabType].text, {.size = 50}), centre + kEmptyTextShift);
}

void TabPanel::HD_OnFriendDetailsUpdate(ErrorCode code, const std::string& answer) {
    if (code != ERROR_CODE_OK) return;
    players = dataOf(answer);
    recreateTabs("");
}

}  // namespace Tarlow
