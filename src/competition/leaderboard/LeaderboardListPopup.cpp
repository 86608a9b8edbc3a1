/*
 * Runs a popup with two tabs over one list, and leaves to the derived class what is requested and
 * how a row looks. Loading the layout builds the nodes, and then the first tab is loaded the same
 * way as a tapped one. loadTab empties the list and raises the busy overlay before it calls fetch;
 * onResponse lowers the overlay and passes the entries on to updateListView.
 */
#include "competition/leaderboard/LeaderboardListPopup.h"

#include "competition/leaderboard/Places.h"
#include "core/screen/Controls.h"
#include "framework/ZSerialisationUtil.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor kNoAssets;

constexpr ScrollView::Bar kBar{kAmber, 8, 3};

}  // namespace

// The look is copied, but its texts are bare pointers, so they must outlive the popup, as string
// literals do.
LeaderboardListPopup::LeaderboardListPopup(int popupId, const Look& look) : GamePopup(kNoAssets, popupId), look(look) {
    init(false);
}

void LeaderboardListPopup::AssetsLoaded() {
    logPopupShown(look.analyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout(look.layout);
    listenForBackKeyUnlessBusy(this, [this] { HD_onExitBtnClick(nullptr); });
    // Comes after LoadLayout, because loadTab uses the list without a null check.
    loadTab(0);
}

Node* LeaderboardListPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Rect", "Scroll_Base")) return scrollBase = add(nineSlice(element), element);
    // The qualifier is needed: inside the class the member `listView` hides the function of that
    // name.
    if (element.is("Rect", "scrollView")) return listView = add(Tarlow::listView(element.size, kBar), element);
    if (element.is("Label", "title")) return add(header(look.title, look.titleSize), element);
    if (element.is("Label", "tab1") || element.is("Label", "tab2"))
        return add(label(look.tabs[Tabs::indexOf(element)].caption, kCaption.within(element.size)), element);
    if (element.is("Tab", "tab1") || element.is("Tab", "tab2"))
        return add(tabs.makeButton(element, [this](int tab) { HD_OnTabSwitch(tab); }), element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &LeaderboardListPopup::HD_onExitBtnClick)), element);
    return nullptr;
}

void LeaderboardListPopup::HD_OnTabSwitch(int tab) {
    logLeaderboardEvent(look.tabs[tab].analyticsValue);
    loadTab(tab);
}

void LeaderboardListPopup::HD_onExitBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

void LeaderboardListPopup::loadTab(int tab) {
    // Must precede fetch, where LeaderboardPrize reads the selected tab to choose its message.
    tabs.select(tab);
    logPopupClick(look.analyticsName);
    listView->removeAllChildren();
    // Goes up before the request; a reply that came at once would otherwise lower the overlay
    // before it was raised, and it would stay.
    showLoader(true);
    fetch(tab, whileAlive(this, &LeaderboardListPopup::onResponse));
}

void LeaderboardListPopup::onResponse(ErrorCode code, const std::string& reply) {
    showLoader(false);
    // After an error, as after a reply without "data", updateListView is not called and the list
    // stays as empty as loadTab left it.
    if (code != ERROR_CODE_OK) return;
    const ValueMap answer = ZLayer::ZSerialisationUtil::getValueMapFromString(reply);
    if (answer.has("data")) updateListView(answer["data"].asVector());
}

}  // namespace Tarlow
