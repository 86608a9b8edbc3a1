/*
 * Plays through the inventory popup, whose three tabs hold card decks, frames and avatars. Items
 * are bought with coins or cash, won by watching videos, previewed and put to use, and the outcome
 * is read from the cells, the balance and the game tables. Purchases and selections go through the
 * test service, where faults and delays can be set, and videos come from the recording host. Most
 * steps address a cell by its slug and then a part inside it, because the cells share their part
 * names.
 */
#include <filesystem>

#include "cards/offline/OfflineGamePlay.h"
#include "skeleton/Skeleton.h"
#include "store/StoreTest.h"
#include "store/inventory/InventoryCell.h"
#include "store/inventory/InventoryPanel.h"
#include "store/inventory/InventoryPopup.h"
#include "store/inventory/InventoryPreview.h"
#include "store/inventory/InventoryPurchased.h"
#include "store/offers/MissingCoins.h"
#include "table/GameplayScene.h"

namespace Tarlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kListPath = "/user/inventory/list";

class InventoryPopupTest : public StoreTest {
protected:
    // The host supplies ads from the start, so the banner and the videos are available; a test
    // that needs them missing changes the host afterwards. `patch` is applied to the account
    // before the popup opens.
    void enter(const ValueMap& patch = {}) {
        host.fillsAds = true;
        arriveInLobby(patch);
        tap("Inventory");
        settle();
    }

    void tapOn(const std::string& slug, const std::string& part) {
        tap(partOf(scrollTo(slug), part));
        settle();
    }

    // Scrolls the cell into view first, so a mere check can move the strip.
    bool cellShows(const std::string& slug, const std::string& part) { return partOf(scrollTo(slug), part); }

    /// The names of the cells on the shown tab's strip, in view or scrolled away.
    std::multiset<std::string> cellsOfShownTab() const {
        // A multiset, so that a cell present twice is counted twice instead of vanishing.
        std::multiset<std::string> names;
        // A std::function because the lambda calls itself. It records a cell's name and does not
        // descend into it, but goes on through every other node.
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            for (const RefPtr<Node>& child : node.getChildren()) {
                dynamic_cast<const InventoryCell*>(child.get()) ? void(names.insert(child->getName())) : walk(*child);
            }
        };
        walk(*find<InventoryPanel>());
        return names;
    }

    bool seesDeck(const std::string& skin) const {
        return std::ranges::count(findAll<Skeleton>(), skin, &Skeleton::getSkin) > 0;
    }
};

// The rows set several fields at once to show which one wins. In the first, the lock beats
// `isSelected` because `isPurchased` is present and false; in the second that field is absent and
// the item counts as in use. A `cash` of 0 is no price, so the coins decide.
TEST(InventoryCellTest, TheFirstRuleThatHoldsDecidesTheState) {
    const std::pair<ValueMap, InventoryItemState> cases[] = {
        {{{"isIapLocked", true}, {"isPurchased", false}, {"isSelected", true}}, INVENTORY_ITEM_STATE_PACK},
        {{{"isIapLocked", true}, {"isSelected", true}}, INVENTORY_ITEM_STATE_IN_USE},
        {{{"isInventoryCanUse", true}, {"remainingAds", 2}}, INVENTORY_ITEM_STATE_OWNED},
        {{{"remainingAds", 2}, {"cash", 5}}, INVENTORY_ITEM_STATE_VIDEO},
        {{{"cash", 5}, {"coins", 200}}, INVENTORY_ITEM_STATE_CASH},
        {{{"cash", 0}, {"coins", 200}}, INVENTORY_ITEM_STATE_COINS},
        {{}, INVENTORY_ITEM_STATE_NONE}};
    for (const auto& [item, state] : cases) EXPECT_EQ(InventoryCell::stateOf(item), state);
}

TEST_F(InventoryPopupTest, WhatIsWonOrBoughtShowsOnTheDisplayAndAtBothTables) {
    enter({{"coins", 9000}, {"cash", 17}});
    picture("InventoryPopup");
    EXPECT_THAT(host.visibleBanners, ElementsAre(AD_TYPE_MENU_BANNER));
    tapOn("Card_3", "purchase");
    picture("InventoryPurchased");
    // The deck costs 4000 coins: 9000 - 4000 = 5000, with the cash untouched.
    expectBalance(5000, 17);
    EXPECT_EQ(host.logged("spend_virtual_currency", "coins_cards_3"), 1);
    // This button also puts the new item to use, which turns the deck used until now back to
    // "Use".
    tap("okBtn");
    settle();
    EXPECT_TRUE(cellShows("Card_3", "In Use") && cellShows("Card_1", "Use"));

    tap("tab2");
    picture("InventoryPanel");
    tapOn("frame_2", "watch_ad");
    picture("InventoryPurchased_Frame");
    EXPECT_EQ(host.logged("video_rewards", "Frame_2"), 1);
    tap("okBtn");
    settle();

    // Closed without Use, the list is not fetched again, and the cell offers Use itself.
    tap("tab3");
    const std::size_t lists = service.heard(kListPath).size();
    tapOn("avatar_13", "purchase");
    // Closes the message without putting the avatar to use, so the selection is left to the cell's
    // own button on the next line.
    tap("btn_close");
    tapOn("avatar_13", "okay");
    picture("InventoryCell");
    EXPECT_THAT(service.heard(kListPath), SizeIs(lists));
    EXPECT_TRUE(cellShows("avatar_13", "In Use"));
    for (const char* other : {"avatar_1", "avatar_2", "avatar_3"}) EXPECT_TRUE(cellShows(other, "Use")) << other;

    tap("Okay");
    EXPECT_THAT(host.visibleBanners, IsEmpty());
    // The avatar cost 15 of the 17 cash; the frame was won by a video and cost nothing.
    expectBalance(5000, 2);
    EXPECT_TRUE(seesPortrait("avatar_13", "frame_2"));

    // Only the online table ever shows the back of a card.
    const auto showsPortrait = [this] { return seesPortrait("avatar_13", "frame_2"); };
    tap("computer");
    waitFor<OfflineGamePlay>();
    waitUntil(showsPortrait, 30, "the portrait at the offline table");
    // Leaves the offline table by starting afresh, so the online table must get the items from the
    // account.
    launch();
    waitForLobby();
    tap("quickPlay");
    tap("lobby0");
    waitFor<GameplayScene>();
    waitUntil([&] { return showsPortrait() && seesDeck("Card_3"); }, 60, "the items at the online table");
}

TEST_F(InventoryPopupTest, EveryTabHoldsEachOfItsItemsOnceWhenTheListShowsAndAfterARefresh) {
    enter({{"coins", 9000}});
    std::map<std::string, std::multiset<std::string>> arrived;
    // The first tab comes last so that it is the one on show when Card_3 is bought below.
    for (const auto& [tab, item] : {std::pair{"tab2", "frame_2"}, {"tab3", "avatar_13"}, {"tab1", "Card_3"}}) {
        tap(tab);
        const std::multiset<std::string> cells = cellsOfShownTab();
        EXPECT_EQ(cells.count(item), 1u) << tab;
        // A set drops repeated names, so equal sizes mean that no cell occurs twice.
        EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), cells.size()) << tab;
        arrived[tab] = cells;
    }

    // A purchase fetches the list again, and every tab is filled anew.
    tapOn("Card_3", "purchase");
    tap("okBtn");
    settle();
    for (const auto& [tab, cells] : arrived) {
        tap(tab);
        EXPECT_EQ(cellsOfShownTab(), cells) << tab;
    }
}

TEST_F(InventoryPopupTest, OnlyVideosWatchedToTheEndCount) {
    enter();
    // The video is broken off, so the number of videos still to watch stays at 2.
    host.rewardedVideo = Answer::Cancel;
    tapOn("Card_2", "watch_ad");
    EXPECT_TRUE(cellShows("Card_2", "2"));

    host.rewardedVideo = Answer::Accept;
    // The ad that is already loaded can still be shown, which brings the count to 1, but the host
    // supplies no further one.
    host.fillsAds = false;
    tapOn("Card_2", "watch_ad");
    EXPECT_TRUE(cellShows("Card_2", "1"));

    host.readyAds.clear();
    tapOn("Card_2", "watch_ad");
    EXPECT_THAT(host.toasts, ElementsAre("Reward Video Ad is not loaded yet."));

    // The last video wins the item. Back then closes the message without selecting it, so the cell
    // offers "Use".
    host.makeReady(AD_TYPE_REWARDED);
    tapOn("Card_2", "watch_ad");
    EXPECT_TRUE(find<InventoryPurchased>());
    press(Key::Back);
    EXPECT_TRUE(cellShows("Card_2", "Use") && !cellShows("Card_2", "watch_ad"));
}

TEST_F(InventoryPopupTest, ATapPreviewsOnceAndADragDoesNot) {
    enter();
    const Vec2 card = partOf(find("Card_4"), "Store_Box")->getWorldBounds().centre();
    // The drag begins on the card itself, so it must be told apart from a tap by its movement.
    drag(card, card - Vec2{60, 0});
    wait(1);
    EXPECT_FALSE(find<InventoryPreview>());

    tapOn("Card_4", "Store_Box");
    picture("InventoryPreview");
    EXPECT_TRUE(partOf(find<InventoryPreview>(), "Midnight"));
    press(Key::Back);
    // One Back leaves just the inventory on the stack, so the tap opened a single preview.
    EXPECT_THAT(popups().getPopupStack(), SizeIs(1));

    tapOn("Card_6", "Store_Box");
    picture("InventoryPreview_Pack");
    EXPECT_TRUE(sees("Item can be unlocked by purchasing smallPack"));
    tap("btn_close");

    // The cells of the hidden tabs lie under the same point.
    tap("tab3");
    tapOn("avatar_2", "Store_Box");
    picture("InventoryPreview_Avatar");
    EXPECT_TRUE(partOf(find<InventoryPreview>(), "Priya"));
}

TEST_F(InventoryPopupTest, AShortfallLeadsToItsTabOfTheStoreAndBack) {
    enter({{"coins", 700}, {"cash", 8}});
    tapOn("Card_4", "purchase");
    // The popup names the shortfall and not the price: 15000 - 700 = 14300 coins here, and 25 - 8
    // = 17 cash below.
    EXPECT_TRUE(sees("OUT OF COINS") && partOf(find<MissingCoins>(), "14300"));
    tap("btn_close");

    tapOn("Card_5", "purchase");
    picture("MissingCoins_Cash");
    EXPECT_TRUE(sees("OUT OF CASH") && partOf(find<MissingCoins>(), "17"));
    tap("Buy Now");
    settle();
    // The cash pack is found without a tap on a tab, because "Buy Now" opened the store at the tab
    // for the missing currency.
    tap(partOf(find(productId("cash_1")), "buy"));
    tap("ok");
    wait(4);
    press(Key::Back);
    tapOn("Card_5", "purchase");
    // 8 + 20 from the pack - 25 for the deck = 3 cash.
    expectBalance(700, 3);
}

TEST_F(InventoryPopupTest, AFailedRequestChangesNothingAndCanBeTriedAgain) {
    // Set before the popup opens, because opening it is what fetches the list. Closing and opening
    // it again repeats the request.
    service.fault(kListPath, {{"status", 500}});
    enter({{"coins", 9000}, {"cash", 3}});
    EXPECT_FALSE(find<InventoryCell>());
    press(Key::Back);
    tap("Inventory");
    settle();

    service.fault("/user/inventory/purchase-inventory", {{"drop", true}});
    tapOn("Card_3", "purchase");
    expectBalance(9000, 3);
    tapOn("Card_3", "purchase");

    // After a failed selection the message stays open, so the same button can be tapped again.
    service.fault("/user/inventory/select-inventory", {{"status", 500}});
    tap("okBtn");
    settle();
    // While the delayed request is under way, Back must not close the message.
    service.fault("/user/inventory/select-inventory", {{"delay", 1000}});
    tap("okBtn");
    press(Key::Back);
    EXPECT_TRUE(find<InventoryPurchased>());
    settle();
    EXPECT_TRUE(!find<InventoryPurchased>() && cellShows("Card_3", "In Use"));
}

TEST_F(InventoryPopupTest, AnAnswerForACellThatIsGoneStillHidesTheOverlay) {
    enter({{"coins", 9000}});
    service.fault("/user/inventory/purchase-inventory", {{"delay", 1000}});
    // Uses tap() and not tapOn(), which would wait for the answer; the popup has to be gone before
    // it arrives.
    tap(partOf(find("Card_3"), "purchase"));
    popups().dismiss();
    // Gives up with a failure if the busy overlay is still there after 10 seconds.
    settle();
    EXPECT_THAT(popups().getPopupStack(), IsEmpty());
}

TEST_F(InventoryPopupTest, ItemsThatTheDeviceCannotShowLeaveNoGap) {
    arriveInLobby();
    // The section is copied, changed and merged back before the popup is opened, so the cells are
    // built with three decks.
    ValueMap section = game().globalConfigVO->section("inventory_config").asMap();
    section["cards"].editMap()["maxCards"] = 3;
    game().globalConfigVO->merge({{"inventory_config", section}});
    std::filesystem::remove(game().getFrameFilePath("frame_2"));
    tap("Inventory");
    settle();
    EXPECT_THAT(findAll<InventoryCell>(), SizeIs(3));

    // The second place on the strip, measured on the first tab. With the picture of frame_2
    // deleted, frame_3 has to move up into it.
    const Vec2 secondPlace = find("Card_2")->getPosition();
    tap("tab2");
    EXPECT_EQ(find("frame_3")->getPosition(), secondPlace);
}

}  // namespace
}  // namespace Tarlow
