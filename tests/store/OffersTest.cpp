/*
 * Follows the offers that meet a player outside the store: the popup for missing coins or cash,
 * the special pack on the lobby's icon and the packs shown when a rematch is too dear. It also
 * covers the notice after a refund, which waits its turn behind other popups and takes the pack
 * back when confirmed. Payments are answered by the recording host and verified by the test
 * service, so a test can cancel or refuse one and then try the same offer again.
 */
#include "friends/FriendsRoom.h"
#include "settings/profile/ProfileEdit.h"
#include "store/StoreTest.h"
#include "store/offers/IAPRefundPopup.h"
#include "store/offers/MissingCoins.h"
#include "store/offers/TenRupeeIapPopup.h"

namespace Tarlow {
namespace {

using testing::IsEmpty;

constexpr const char* kRevertPath = "/user/revert-refunded-rewards";
constexpr int kHour = 3600;

class OffersTest : public StoreTest {};
// Built on the friends' room and not on StoreTest, so the verification path and the refusal are
// written out in its test.
class NeedMoreCoinsTest : public FriendsRoom {};

TEST_F(OffersTest, AStakeThatIsTooHighLeadsToTheCoinPacks) {
    arriveInLobby({{"coins", 450}});
    tap("quickPlay");
    tap("lobby1");
    settle();
    picture("MissingCoins");
    // The stake is 500, so 450 coins fall short by 50.
    EXPECT_TRUE(partOf(find<MissingCoins>(), "50"));
    press(Key::Back);
    EXPECT_THAT(popups().getPopupStack(), IsEmpty());

    tap("lobby1");
    tap("Buy Now");
    settle();
    tap(partOf(find(productId("coins_1")), "buy"));
    tap("Ok");
    tap("btn_back");
    // The same stake is tapped a third time; with the bought coins it leads on to the search for
    // players.
    tap("lobby1");
    waitFor("Looking for Players Please Wait");
}

TEST_F(OffersTest, TheSpecialPackOutlastsRefusalsThenCreditsAtOnceAndGoes) {
    arriveInLobby({{"coins", 700}, {"cash", 3}});
    tap("tenRupee");
    settle();
    picture("TenRupeeIapPopup");
    for (const char* item : {"Princess", "Royal", "Prince", "Onyx"}) EXPECT_TRUE(sees(item)) << item;

    // This refusal serves a single request. Neither it nor the cancelled payment after it may use
    // up the offer.
    service.fault(kVerifyPath, refusal("duplicate_transaction"));
    tap("purchase");
    tap("Ok");
    host.purchase = Answer::Cancel;
    tap("purchase");
    settle();
    press(Key::Back);
    EXPECT_THAT(popups().getPopupStack(), IsEmpty());

    host.purchase = Answer::Accept;
    tap("tenRupee");
    tap("purchase");
    wait(2);
    picture("TenRupeeIapPopup_Thanks");
    // 700 + 2500 = 3200, credited without an Ok to tap.
    expectBalance(3200, 3);
    EXPECT_TRUE(sees("successMsg") && !sees("purchase") && !sees("btn_close"));
    // The thanks cannot be dismissed by hand; the popup leaves by itself within the next 3.5
    // seconds.
    press(Key::Back);
    EXPECT_TRUE(find<TenRupeeIapPopup>());
    wait(3.5f);
    EXPECT_FALSE(find<TenRupeeIapPopup>() || sees("tenRupee"));
}

TEST_F(OffersTest, APackThatTheConfigurationLacksIsNotOffered) {
    arriveInLobby();
    ValueVector packs = game().iapPackVO->getVO()["smallPack"].asVector();
    // Takes one item out of the first pack's rewards, which makes the pack incomplete. The loop
    // then tries an empty list too, and both must hide the icon.
    packs.front().editMap()["inventoryRewards"].editVector().pop_back();
    for (const ValueVector& list : {packs, ValueVector{}}) {
        game().iapPackVO->setValueFor("smallPack", list);
        lobby()->refreshTenRupeeIcon();
        EXPECT_FALSE(sees("tenRupee"));
    }

    game().iapPackVO->setValueFor("starterPack", ValueVector{});
    tap("Store");
    // Waits for an ordinary pack's button, so that the starter pack is looked for in a store that
    // has been built.
    waitFor("buy");
    EXPECT_FALSE(sees("startPack"));
}

TEST_F(OffersTest, ARefundsNoticeWaitsForTheInventoryThatTheProfileEditorOpens) {
    arriveInLobby();
    open<ProfileEdit>();
    // Raised while the editor is open. The notice must not cut in between the editor and the
    // inventory, and appears once the player is back in the lobby.
    game().setIsIAPRefunded(true);
    tap("Avatar");
    tap("Go to Inventory");
    settle();
    EXPECT_FALSE(find<ProfileEdit>() || find<IAPRefundPopup>());

    press(Key::Back);
    waitFor<IAPRefundPopup>();
}

TEST_F(OffersTest, ARefundsNoticeStaysUntilThePackIsTakenBack) {
    arriveInLobby({{"coins", 700}, {"cash", 3}});
    tap("tenRupee");
    tap("purchase");
    // Outlasts the thanks, which close by themselves.
    wait(6);
    // Puts an avatar and a frame to use, so that the portrait can show the change when the refund
    // is confirmed.
    service.account({{"image", 10}, {"inventorySelectedFrame", 12}});
    service.command({{"do", "refund"}});
    jump(2 * kHour);
    launch();
    waitFor<IAPRefundPopup>();
    settle();
    picture("IAPRefundPopup");
    EXPECT_TRUE(seesPortrait("avatar_10", "frame_12") && !sees("tenRupee"));

    // A reconnection runs the lobby's sequence again, under the notice that it opened.
    service.cut();
    waitFor("No Connection");
    runningEngine().setInBackground(true);
    runningEngine().setInBackground(false);
    waitUntil([] { return !isLoaderShown(); }, 30, "the reconnection");
    settle();
    EXPECT_EQ(popups().getPopupStack().size(), 1u);

    // Back does not close the notice, so "Okay" can still be tapped below.
    press(Key::Back);
    // While the service fails to take the pack back, the balance stays at 3200. The second "Okay"
    // succeeds: 3200 - 2500 = 700, the portrait returns to the first avatar and frame, and the
    // pack is on offer again.
    service.fault(kRevertPath, {{"status", 500}});
    tap("Okay");
    settle();
    expectBalance(3200, 3);

    tap("Okay");
    settle();
    EXPECT_THAT(popups().getPopupStack(), IsEmpty());
    expectBalance(700, 3);
    EXPECT_TRUE(seesPortrait("avatar_1", "frame_1") && sees("tenRupee"));
}

TEST_F(NeedMoreCoinsTest, ARematchWithoutCoinsOffersTheLobbysPacks) {
    support::Peer& mira = addPlayer("Mira");
    sockets().emit(EMIT_JOIN_ROOM, {{"privateCode", createRoom(mira)}});
    arriveIn<PWFMatchMaking>();
    mira.emit(EMIT_START_GAME, {});
    playUntilPhase("dealing");
    mira.emit(EMIT_AUTO_TURN, {{"flag", true}});
    playUntilPhase("over");
    waitFor("Play Again");
    // Leaves the player 300 coins short of the stake, the figure that the offer has to name.
    changeAccount({{"coins", kStake - 300}});
    hud().refreshComponents();

    tap("Play Again");
    wait(0.3f);
    waitUntil([this] { return !sees("Arena Progress"); });
    wait(0.5f);
    picture("NeedMoreCoins");
    picture("NeedMoreCoinsCell");
    EXPECT_TRUE(sees("300" + translated(" more needed")));
    const Value packIds = game().getPackIdsForLobbyId(kLobby);
    // The lobby's configuration decides which packs are offered; its first three ids must be on
    // show.
    for (int place = 0; place < 3; ++place) EXPECT_TRUE(sees(packIds.at(place).asString()));

    // A cancelled payment keeps the offer, and a refusal closes it.
    host.purchase = support::RecordingHost::Answer::Cancel;
    tap("buy");
    wait(0.3f);
    host.purchase = support::RecordingHost::Answer::Accept;
    service.fault("/iap_pack/verify_iap", {{"status", 400}, {"body", ValueMap{{"message", "invalid_transaction"}}}});
    tap("buy");
    tap("Ok");
    EXPECT_FALSE(sees("buy"));
    EXPECT_EQ(coins(), kStake - 300);

    tap("Play Again");
    tap("buy");
    tap("Ok");
    wait(3);
    EXPECT_TRUE(sees(GameController::getDigitInNumberFormat(service.account()["coins"].asInt())));
    tap("Play Again");
    // "Play Again" was tapped three times, but just the last tap, with enough coins, counts as a
    // rematch.
    EXPECT_EQ(host.logged("mode_status", "pwf_quick_1_playagain"), 1);
}

}  // namespace
}  // namespace Tarlow
