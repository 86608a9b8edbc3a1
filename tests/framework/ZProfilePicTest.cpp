/*
 * Checks which picture and frame a profile widget shows, when a tap on it counts and how the
 * search animation starts and stops. Pictures are recognised by comparing textures with those of
 * the expected file. Each widget made by show() shares the `clicks` counter, so tests that tap
 * place the others away from the centre.
 */
#include "core/screen/Screen.h"
#include "engine/render/Pictures.h"
#include "framework/ZProfilePic.h"
#include "support/GameTest.h"

namespace Tarlow {
namespace {

using ZLayer::ZProfilePic;

class ZProfilePicTest : public support::GameTest {
protected:
    void SetUp() override { launchEmpty(); }

    ZProfilePic* show(int avatarId, int frameId, const std::string& socialId = "", Vec2 offset = {}) {
        auto* pic = make<ZProfilePic>(avatarId, frameId, Size{200, 200}, socialId, [this] { ++clicks; });
        return addTo(scenes().getCurrentScene(), pic, visibleCentre() + offset);
    }

    static bool shows(const Sprite* sprite, const std::string& path) {
        // A missing sprite or an empty frame counts as not shown, so a failed load makes the check
        // false instead of crashing.
        return sprite && sprite->getFrame() && sprite->getFrame().texture == pictures().file(path).texture;
    }
    static bool showsAvatar(const ZProfilePic* pic, int id) {
        return shows(pic->getPicture(), game().getAvatarFilePath("avatar_" + std::to_string(id)));
    }
    std::string cacheFile(const std::string& socialId) { return home.path() + "ProfilePictures/" + socialId + ".jpg"; }

    int clicks = 0;
};

TEST_F(ZProfilePicTest, ShowsEveryAvatarInItsFrame) {
    for (int id = 0; id < 15; ++id) {
        // Frames are asked for with ids 1 to 12; avatars 0, 13 and 14 are shown without one.
        const int frameId = id >= 1 && id <= 12 ? id : ZProfilePic::kNoFrame;
        // Lays the fifteen out in three rows of five: id 0 lands at (-660, 320) from the centre
        // and id 14 at (660, -320).
        const ZProfilePic* pic = show(id, frameId, "", {(id % 5 - 2) * 330, (1 - id / 5) * 320});
        EXPECT_TRUE(showsAvatar(pic, id));
        EXPECT_EQ(pic->getProfileFrame() != nullptr, frameId != ZProfilePic::kNoFrame);
    }
    picture("ZProfilePic");

    // An id without an avatar falls back to avatar 0.
    ZProfilePic* pic = show(99, ZProfilePic::kNoFrame);
    EXPECT_TRUE(showsAvatar(pic, 0));
    pic->resetWithNewIds(5, 2, "facebook-1");
    EXPECT_TRUE(showsAvatar(pic, 5));
    EXPECT_TRUE(shows(pic->getProfileFrame(), game().getFrameFilePath("frame_2")));
    EXPECT_EQ(pic->getProfileFrame()->getContentSize(), Size(266, 266));
}

TEST_F(ZProfilePicTest, ATapCountsWhereItBegins) {
    ZProfilePic* pic = show(1, 1);
    // The first drag starts on the picture and counts although it ends outside; the second ends on
    // it and does not.
    drag(visibleCentre(), {10, 10});
    drag({10, 10}, visibleCentre());
    EXPECT_EQ(clicks, 1);
    pic->setPlayerProfileBtnEnable(false);
    tapAt(visibleCentre());
    pic->setPlayerProfileBtnEnable(true);
    tapAt(visibleCentre());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ZProfilePicTest, UsesTheCacheButOnlyForAHarmlessIdAndSurvivesADamagedFile) {
    const std::string photo = *files().read("res/Avatar/avatar_7.png");
    files().write(cacheFile("fb_1"), photo);
    // This is where the id "../outside" would lead from the cache folder. The photo exists there,
    // so showing avatar 0 proves the id was refused.
    files().write(home.path() + "outside.jpg", photo);
    EXPECT_TRUE(shows(show(0, 1, "fb_1", {400, 0})->getPicture(), cacheFile("fb_1")));
    EXPECT_TRUE(showsAvatar(show(0, 1, "../outside", {-400, 0}), 0));

    files().write(cacheFile("fb_2"), "not a picture");
    ZProfilePic* damaged = show(0, 1, "fb_2");
    EXPECT_EQ(damaged->getPicture(), nullptr);
    // With no picture sprite, these calls and the tap must still be harmless.
    damaged->animatePic();
    damaged->updateZorderForZprofile(5);
    tapAt(visibleCentre());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ZProfilePicTest, TheSearchRollsUntilThePlayerArrivesAndLeavesNothingBehind) {
    ZProfilePic* pic = show(0, 1);
    // Counted with the widget already in place, so the later comparison covers just what the
    // animation added.
    const int nodesBefore = Node::liveCount();
    pic->startSearchingAnimation();
    wait(1.35f);
    EXPECT_FALSE(pic->getPicture()->isVisible());
    picture("ZProfilePic_searching");

    pic->stopSearchingAnimation();
    pic->resetWithNewIds(4, 1, "");
    // Nodes of the finished animation are released with the next frame; counting earlier could
    // still include them.
    frames();
    EXPECT_TRUE(showsAvatar(pic, 4) && pic->getPicture()->isVisible());
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

}  // namespace
}  // namespace Tarlow
