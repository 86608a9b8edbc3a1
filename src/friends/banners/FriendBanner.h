#pragma once

#include "core/screen/Screen.h"

namespace Tarlow {

/// The node tags by which a scene finds its banners.
enum NotificationTag : int {
    NOTIFICATION_TAG_FRIEND_ACCEPTED = 41,
    NOTIFICATION_TAG_CHALLENGE = 42,
    NOTIFICATION_TAG_FRIEND_LIMIT = 43,
    NOTIFICATION_TAG_FRIEND_REQUEST = 44,
    NOTIFICATION_TAG_FRIEND_ONLINE = 45,
};

enum class BannerRow { Upper, Lower };

/// A notice that slides in at the right edge, a little clear of it, stays for a while and removes itself. Nobody keeps
/// a pointer to one:
///
///     make<PWFRequest>(profile)->slideIn();
class FriendBanner : public GameWidget {
public:
    static constexpr int kZOrder = 10;

    /// Joins the current scene.
    void slideIn(BannerRow row = BannerRow::Upper, int zOrder = kZOrder);

protected:
    static constexpr Size kLarge{900, 350};
    static constexpr Size kSmall{700, 250};
    static constexpr int kButtonFontSize = 35;

    struct Kind {
        NotificationTag tag;
        const char* layout;
        Size size;
        float displayTime;
    };

    /// `profile` is the other player, for a banner that shows one.
    explicit FriendBanner(const Kind& kind, ValueMap profile = {});

    /// Builds the panel, the close button, and the other player's picture, level and whole name.
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    /// Ends the display time.
    void slideOut();

    static bool isAtOnlineTable() { return scenes().currentSceneId == SCENE_ID_GAMEPLAY; }

    const ValueMap profile;

private:
    void WidgetAssetsLoaded() override;
    Node* addPicture(const ZLayer::LayoutData& element);
    Node* addCloseButton(const ZLayer::LayoutData& element);

    void HD_onCancelBtnClick(ZLayer::ZButton*);

    Kind kind;
    float slideDistance = 0;
};

}  // namespace Tarlow
