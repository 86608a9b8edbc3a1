/*
 * Exercises the page where a player edits name, picture, frame and country and reads the
 * statistics. Input goes through the page's own controls, and results are checked on the page, in
 * the local player data and in the account held by the service. Saving takes two requests, the
 * update and then a profile fetch, and the page closes only once both have succeeded.
 */
#include <filesystem>

#include "settings/profile/ProfileEdit.h"
#include "support/OnlineTest.h"

namespace Tarlow {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

class ProfileEditTest : public support::OnlineTest {
protected:
    // A cast to a reference throws if the node is of another type, so a wrong control cannot pass
    // for an empty text or a disabled button.
    std::string textOf(const std::string& name) { return dynamic_cast<Label&>(*find(name)).getText(); }
    Vec2 placeOf(const std::string& name) { return find(name)->getPosition(); }
    bool canSave() { return dynamic_cast<Button&>(*find("save")).isEnabled(); }
    void chooseCell(const std::string& name) { tapAt(find(name)->getWorldBounds().centre()); }
};

TEST_F(ProfileEditTest, ANameIsCleanedUpOrReplacedByThePlayerId) {
    launchEmpty();
    game().playerVO->setValueFor("playerId", "AB123456");
    // Outer blanks and quotation marks are removed, and certain words become LOVE, though "stupid"
    // stays. If the rest has an inner blank, a single letter, a leading digit or nothing at all,
    // the player id takes its place.
    const std::pair<const char*, const char*> names[] = {
        {"  Mira ", "Mira"},       {"Mi\"ra\"", "Mira"}, {"idiot_idiot", "LOVE_LOVE"}, {"stupid_idiot", "stupid_LOVE"},
        {"Mira Devi", "AB123456"}, {"M", "AB123456"},    {"7Mira", "AB123456"},        {"\"\"", "AB123456"},
    };
    for (const auto& [typed, saved] : names) EXPECT_EQ(ProfileEdit::acceptedName(typed), saved) << typed;
}

TEST_F(ProfileEditTest, ChoicesSurviveAFailedSaveAndReachTheService) {
    launchOnline({{"inventory", ValueMap{{"avatars", ValueVector{1, 2, 3}}, {"frames", ValueVector{1, 4, 7, 12}}}}});
    open<ProfileEdit>();
    tap("Avatar");
    // Choosing avatar_1 changes nothing, so there is nothing to save; avatar_3 is a real change.
    chooseCell("avatar_1");
    EXPECT_FALSE(canSave());
    chooseCell("avatar_3");
    EXPECT_TRUE(canSave());
    EXPECT_EQ(placeOf("selection"), placeOf("avatar_3"));
    tap("Frames");
    chooseCell("frame_7");
    typeInto("playerName", "Mira");
    tap("Drop_Down");
    picture("ProfileEdit_Frames");
    tap(scrollTo(game().getCountryName(12)));
    EXPECT_FALSE(sees("flagScroll"));

    // The faults hit the two requests of a save in turn: first the update fails, then the update
    // passes and the profile fetch fails. The choices have to survive both, as the last tap on
    // Save sends them without choosing again.
    for (const char* step : {"/user/update-profile", "/user/profile"}) {
        service.fault(step, {{"status", 500}});
        tap("Save");
        wait(0.5f);
        EXPECT_TRUE(sees("PROFILE")) << step;
    }
    tap("Save");
    wait(0.5f);
    EXPECT_FALSE(sees("PROFILE"));
    EXPECT_FALSE(isLoaderShown());
    const ValueMap chosen{{"name", "Mira"}, {"image", 3}, {"inventorySelectedFrame", 7}, {"country", 12}};
    for (const auto& [key, value] : chosen) EXPECT_EQ(game().playerVO->getVO()[key], value) << key;
}

TEST_F(ProfileEditTest, CancelAndTheBackKeySaveNothingAndLeaveNothingBehind) {
    launchOnline();
    // Taken before the page first opens, so a node kept alive by either way of leaving would show
    // in the final count.
    const int nodesBefore = Node::liveCount();
    open<ProfileEdit>();
    typeInto("playerName", "Mira");
    tap("Cancel");
    open<ProfileEdit>();
    press(Key::Back);
    EXPECT_THAT(service.heard("/user/update-profile"), IsEmpty());
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST_F(ProfileEditTest, StatisticsAddUpAndFollowPushedPlacements) {
    launchOnline({{"xp", 60}});
    game().startListeningForDataUpdateNotification();
    // The wins add up to 30 + 11 = 41 of 100 + 20 = 120 games, and 34.17 is shown as 34%. Bids met
    // are 40 of 60, and 66.67 becomes 66%, so fractions are cut off and not rounded. Where nothing
    // was played the page shows 0/0 (0%) instead of dividing by zero.
    const ValueMap record{{"stats", ValueVector{ValueMap{{"played", 100}, {"win", 30}}, ValueMap{},
                                                ValueMap{{"qPlayed", 20}, {"qWin", 11}}}},
                          {"bidsMet", ValueMap{{"totalRoundsPlayed", 60}, {"bidsAchieved", 40}}},
                          {"totalWinningCoins", 12340},
                          {"lastUnlockedCrownId", 4},
                          {"leaderboardPlacements", ValueVector{7, 0, 12}}};
    for (const auto& [key, value] : record) game().playerVO->setValueFor(key, value);
    open<ProfileEdit>();
    picture("ProfileEdit");
    EXPECT_THAT(shownTexts(), IsSupersetOf({"41/120 (34%)", "0/0 (0%)", "66%", "12.34K"}));
    EXPECT_EQ(textOf("leaderboard_3"), "12");
    // Only three placements exist, and a missing one reads as 0.
    EXPECT_EQ(textOf("leaderboard_4"), "0");

    // The pushed list replaces the old one as a whole: its single entry sets the first place to 8,
    // and the third falls from 12 to 0.
    service.push(ZServer::SOCKET_EVENT_DATA_UPDATE_NOTIFICATION,
                 {{"data", ValueMap{{"leaderboardPlacements", ValueVector{8}}}}});
    wait(0.2f);
    EXPECT_EQ(textOf("leaderboard_1"), "8");
    EXPECT_EQ(textOf("leaderboard_3"), "0");
}

TEST_F(ProfileEditTest, TheSocialPictureComesFirstAndAMissingPictureLeavesAHole) {
    launchOnline({{"image", 0}});
    game().setLoginFacebook(true);
    // Without its file avatar_2 is not shown, but the later cells do not move up: avatar_4 stays
    // in the column of avatar_0.
    std::filesystem::remove(game().getAvatarFilePath("avatar_2"));
    open<ProfileEdit>();
    tap("Avatar");
    EXPECT_EQ(placeOf("selection"), placeOf("avatar_0"));
    EXPECT_FALSE(sees("avatar_2"));
    EXPECT_EQ(placeOf("avatar_4").x, placeOf("avatar_0").x);
}

TEST_F(ProfileEditTest, TheInventoryOpensOnlyOnceAChangeIsSaved) {
    launchOnline();
    open<ProfileEdit>();
    tap("Avatar");
    chooseCell("avatar_2");
    // Leaving for the inventory saves first. The failed save keeps the page open, and the second
    // tap, with the fault spent, saves and closes it.
    service.fault("/user/update-profile", {{"status", 500}});
    tap("Go to Inventory");
    wait(0.5f);
    EXPECT_NE(ProfileEdit::findOpen(), nullptr);

    tap("Go to Inventory");
    wait(0.5f);
    EXPECT_EQ(ProfileEdit::findOpen(), nullptr);
    EXPECT_EQ(service.account()["image"].asInt(), 2);
}

}  // namespace
}  // namespace Tarlow
