/*
 * Checks how a profile picture is downloaded from the social service, kept on disk and dropped
 * when no longer wanted. A widget shows its avatar first, and the photo replaces it once the
 * download is done. The tests count the requests the service heard and look for the cached file to
 * tell a download from a cache hit.
 */
#include "core/screen/Screen.h"
#include "engine/render/Pictures.h"
#include "framework/AppHooks.h"
#include "framework/ZProfilePic.h"
#include "server/FacebookManager.h"
#include "support/OnlineTest.h"

namespace Tarlow {
namespace {

using testing::EndsWith;
using testing::SizeIs;
using ZLayer::ZProfilePic;

class SocialPictureTest : public support::OnlineTest {
protected:
    static constexpr const char* kPath = "/fb-1/picture";

    void SetUp() override { launchOnline(); }

    static ZProfilePic* show() {
        return addTo(scenes().getCurrentScene(), make<ZProfilePic>(0, 1, Size{120, 120}, "fb-1"), visibleCentre());
    }
    static bool showsAvatar(const ZProfilePic* pic, int id) {
        // Compares textures, which works because the same file gives the same texture while it is
        // loaded.
        return pic->getPicture()->getFrame().texture == pictures().file(ZLayer::app::avatarFile(id)).texture;
    }
    bool isCached() { return files().exists(home.path() + "ProfilePictures/fb-1.jpg"); }
};

TEST_F(SocialPictureTest, IsFetchedOnceAndKept) {
    const ZProfilePic* first = show();
    EXPECT_TRUE(showsAvatar(first, 0));
    waitUntil([this] { return isCached(); });
    EXPECT_FALSE(showsAvatar(first, 0));

    const ZProfilePic* second = show();
    frames(5);
    EXPECT_FALSE(showsAvatar(second, 0));
    EXPECT_EQ(second->getPicture()->getFrame().size(), Size(120, 120));
    // Still one request after two widgets: the second took its photo from the file the first had
    // stored.
    EXPECT_THAT(service.heard(kPath), SizeIs(1));
}

TEST_F(SocialPictureTest, GivesUpAfterFourAttempts) {
    service.fault(kPath, {{"status", 404}, {"times", -1}});
    const ZProfilePic* pic = show();
    wait(1);
    EXPECT_THAT(service.heard(kPath), SizeIs(4));
    EXPECT_TRUE(showsAvatar(pic, 0));
    EXPECT_FALSE(isCached());
}

TEST_F(SocialPictureTest, ADownloadThatOutlivesItsPlayerOrItsWidgetIsDropped) {
    ZProfilePic* changed = show();
    changed->resetWithNewIds(3, 1, "fb-1");
    show()->removeFromParent();
    wait(1);
    // Both requests come from show(). The reset starts no third, though it names the same social
    // id, and neither result is shown or stored.
    EXPECT_THAT(service.heard(kPath), SizeIs(2));
    EXPECT_TRUE(showsAvatar(changed, 3));
    EXPECT_FALSE(isCached());
}

TEST_F(SocialPictureTest, TheAddressCarriesTheTokenOnlyWhileLoggedIn) {
    EXPECT_THAT(ZLayer::app::socialPictureUrl("fb-1", 120, 80), EndsWith("/fb-1/picture?width=120&height=80"));
    host.isFacebookLoggedIn = true;
    host.facebookAccount.token = "a&b";
    ZServer::FacebookManager::getInstance()->refreshProfile();
    // The manager learns of the login some frames after the refresh; setting the host's fields
    // alone does not change the address.
    frames(3);
    // The ampersand inside the token must be encoded as %26, or it would start a new parameter.
    EXPECT_THAT(ZLayer::app::socialPictureUrl("fb-1", 120, 80), EndsWith("&height=80&access_token=a%26b"));
}

}  // namespace
}  // namespace Tarlow
