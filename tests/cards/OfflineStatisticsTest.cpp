/*
 * Checks what the service hears about a computer game when an online player leaves the table,
 * either from the round-over popup or with the back key. Both tests count the requests that
 * reached the service.
 */
#include "cards/OfflineTable.h"
#include "framework/ZSerialisationUtil.h"
#include "lobby/MainLobby.h"
#include "support/OnlineTest.h"

namespace Tarlow {
namespace {

using OfflineStatisticsTest = OfflineTable<support::OnlineTest>;

TEST_F(OfflineStatisticsTest, AConnectedPlayersResultIsReportedAndSoIsTheLeaving) {
    using ZLayer::ZSerialisationUtil;
    launchOnline();
    sitDown();
    std::vector<RoundRecord> rounds(5, {{2, 2, 3, 1}, {4, 3, 3, 3}});
    // The user at seat 0 totals 4 x 2.2 - 1 = 7.8, behind seat 2 with 14 and seat 1 with 9.4,
    // hence rank 3 and a last bid not met.
    rounds.back() = {{1, 1, 1, 1}, {0, 1, 11, 1}};
    const ValueMap message = ZSerialisationUtil::getValueMapFromString(pointsTableMessage(rounds));
    open<OfflineRoundOverPopup>(0, 5, message["pointsTable"].asMap(), false);
    const std::size_t fetchesBefore = service.heard("/user/profile").size();
    tap("Home");
    wait(0.3f);

    const ValueVector records = service.heard("/user/record-computer-game");
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(ZSerialisationUtil::getStringFromValueMap(records[0].asMap()),
              R"({"bidsMetByRound":[true,true,true,true,false],"rank":3})");
    EXPECT_EQ(records[1]["rank"].asInt(), 5);
    EXPECT_GT(service.heard("/user/profile").size(), fetchesBefore);
    EXPECT_FALSE(isLoaderShown());
}

TEST_F(OfflineStatisticsTest, TheBackKeyWhileTheTableIsLeftAsksNothingAndReportsNothingTwice) {
    launchOnline();
    sitDown();
    // The slow profile answer holds the leaving open long enough for a second press of the back
    // key to fall into it.
    service.fault("/user/profile", {{"delay", 3000}});
    press(Key::Back);
    tap("Exit");
    ASSERT_TRUE(isLoaderShown());
    press(Key::Back);
    wait(0.5f);
    EXPECT_FALSE(sees("EXIT TO LOBBY"));

    waitUntil([] { return currentSceneAs<MainLobby>() != nullptr; }, 10, "the main lobby");
    EXPECT_EQ(service.heard("/user/record-computer-game").size(), 1);
}

}  // namespace
}  // namespace Tarlow
