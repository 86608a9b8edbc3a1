/*
 * Shows a picture clipped to a disc, with an optional frame over it. `resetWithNewIds` chooses
 * between an avatar, a cached file and a download, which runs behind the plain avatar and replaces
 * it on arrival. `playerNumber` ties each answer to the player it was requested for. The searching
 * animation hides the picture and rolls two avatars on a reel inside the same clip node, until
 * `stopSearchingAnimation` removes the reel and shows the picture again.
 */
#include "framework/ZProfilePic.h"

#include <cctype>

#include "engine/Runtime.h"
#include "engine/actions/Actions.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/render/Capture.h"
#include "engine/render/Pictures.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Shapes.h"
#include "framework/AppHooks.h"
#include "framework/Guard.h"
#include "framework/ZButton.h"

namespace ZLayer {
namespace {

constexpr int kDiscSegments = 32;
constexpr Colour kReelColour{134, 28, 134};

constexpr float kBounceTime = 0.6f;
constexpr float kBounceScale = 1.25f;
constexpr float kRollTime = 0.6f;
constexpr float kRollOverlap = 10;
constexpr int kRollingAvatars = 10;
constexpr int kOverlays = 3;

/// The id becomes part of a path and of an address.
bool isSafeSocialId(const std::string& id) {
    // `all_of` is true for an empty id, so that case is tested apart. The lambda takes an unsigned
    // char because `isalnum` is undefined for negative values.
    return !id.empty() &&
           std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

/// An avatar that has not been downloaded yet shows as the plain one.
SpriteFrame avatar(int avatarId) {
    const SpriteFrame picture = pictures().tryFile(app::avatarFile(avatarId));
    return picture ? picture : pictures().tryFile(app::avatarFile(0));
}

SpriteFrame randomAvatar() { return avatar(rng().between(1, kRollingAvatars)); }

std::string overlayFile(int number) { return "res/AvatarAniFlash/Av_" + std::to_string(number) + ".png"; }

// Centred on its own origin. It serves both as the stencil of the clip node and as the coloured
// ground of the search reel.
Shapes* disc(float radius, Colour colour) {
    auto* shapes = make<Shapes>();
    shapes->addDisc({}, radius, kDiscSegments, colour);
    return shapes;
}

}  // namespace

ZProfilePic::ZProfilePic(int avatarId, int frameId, Size size, const std::string& socialId,
                         std::function<void()> onClick)
    : picSize(size), clipNode(make<ClipNode>(disc(size.width / 2, kBlack))) {
    addChild(clipNode);
    resetWithNewIds(avatarId, frameId, socialId);
    if (onClick) setClickCallBackOn(std::move(onClick));
}

void ZProfilePic::resetWithNewIds(int avatarId, int frameId, const std::string& newSocialId) {
    // Raised on every call, so the answer to a request still under way no longer matches in
    // `initDownload`.
    ++playerNumber;
    socialId = newSocialId;
    // Clears the pointer in the same step, so that it never refers to the removed sprite.
    clipNode->removeChild(std::exchange(pictureSprite, nullptr));

    // An avatar other than 0 wins over the social id. An id that fails the check shows the plain
    // avatar and reaches neither `cacheFile` nor the request.
    if (avatarId != 0 || !isSafeSocialId(socialId)) {
        showPicture(avatar(avatarId));
    } else if (files().exists(cacheFile())) {
        const SpriteFrame cached = pictures().tryFile(cacheFile());
        if (!cached) return;
        showPicture(cached);
    } else {
        // Has to be there before the download, whose callback changes the frame of this sprite
        // instead of making one.
        showPicture(avatar(0));
        initDownload();
    }
    if (frameId != kNoFrame) showFrame(frameId);
}

void ZProfilePic::showPicture(SpriteFrame picture) {
    pictureSprite = make<Sprite>(std::move(picture));
    pictureSprite->setContentSize(picSize);
    // A picture made after `updateZorderForZprofile` thus takes the order that was set there.
    pictureSprite->setGlobalZOrder(clipNode->getGlobalZOrder());
    clipNode->addChild(pictureSprite);
}

void ZProfilePic::showFrame(int frameId) {
    // Made once and kept across players; later calls only change its image.
    if (!frameSprite) {
        // Measured from the width alone: a picture 100 wide gets a frame of 100 * 256 / 200 + 10 =
        // 138.
        const float side = picSize.width * 256 / 200 + 10;
        frameSprite = make<Sprite>();
        frameSprite->setContentSize({side, side});
        frameSprite->setGlobalZOrder(clipNode->getGlobalZOrder());
        addChild(frameSprite);
    }
    frameSprite->setFrame(pictures().tryFile(app::frameFile(frameId)));
}

void ZProfilePic::setClickCallBackOn(std::function<void()> onClick) {
    InputListener listener = touchBlocker();
    listener.touchBegan = [this](const Touch& touch) {
        // Reads `pictureSprite` at the moment of the touch, so the listener keeps working after a
        // change of player and claims nothing while there is no picture.
        return pictureSprite && pictureSprite->covers(touch.location) && isExposedAt(touch.location);
    };
    listener.touchEnded = [onClick = std::move(onClick)](const Touch&) {
        app::playSFX(kTapSound);
        if (onClick) onClick();
    };
    // A new callback replaces the earlier one instead of running beside it.
    removeListener(clickListener);
    clickListener = addListener(std::move(listener));
}

void ZProfilePic::updateZorderForZprofile(int zOrder) {
    // The frame and the picture may be null, hence the test in the loop.
    for (Node* node : std::initializer_list<Node*>{clipNode, clipNode->getStencil(), pictureSprite, frameSprite}) {
        if (node) node->setGlobalZOrder(zOrder);
    }
}

std::string ZProfilePic::cacheFile() const { return files().writableFolder() + "ProfilePictures/" + socialId + ".jpg"; }

void ZProfilePic::initDownload() {
    HttpRequest request;
    request.url = app::socialPictureUrl(socialId, static_cast<int>(picSize.width), static_cast<int>(picSize.height));
    // The lambda keeps the number as it was when the request was sent. If it was 1 and a reset has
    // since made it 2, the answer is dropped.
    http().send(request, ifAlive(this, [this, askedFor = playerNumber](const HttpResponse& response) {
                    if (askedFor == playerNumber) imageDownloadCallback(response);
                }));
}

void ZProfilePic::imageDownloadCallback(const HttpResponse& response) {
    const std::optional<Image> image = response.succeeded ? Image::decode(response.body) : std::nullopt;
    if (!image) {
        // A body that does not decode counts like a failed request. Starting from 0, failures 1, 2
        // and 3 each send the request again and the fourth gives up.
        if (++failedDownloads <= _retryLimit) initDownload();
        return;
    }
    failedDownloads = 0;
    pictureSprite->setFrame(SpriteFrame::fromImage(*image));

    // A second sprite is captured because it must sit in the middle of the captured area, while
    // the shown one stays at the clip node's origin. The file holds the picture unclipped, at the
    // widget's size.
    auto* copy = make<Sprite>(pictureSprite->getFrame());
    copy->setContentSize(picSize);
    copy->setPosition(picSize.centre());
    files().createFolder(folderOf(cacheFile()));
    captureNode(*copy, picSize).save(cacheFile());
}

void ZProfilePic::animatePic() {
    // Scales the two parts and not the widget itself, whose own scale stays untouched. Both end at
    // 1.
    for (Node* node : std::initializer_list<Node*>{clipNode, frameSprite}) {
        if (node)
            node->runAction(
                eased(ease::bounceOut, sequence(scaleTo(kBounceTime, kBounceScale), scaleTo(kBounceTime, 1))));
    }
}

void ZProfilePic::startSearchingAnimation(bool glintCycles) {
    // Starting again removes the earlier reel, so two never run together.
    stopSearchingAnimation();
    if (pictureSprite) pictureSprite->setVisible(false);
    searchReel = disc(picSize.width / 2, kReelColour);
    clipNode->addChild(searchReel);

    // With a height of 100 an avatar rolls from -90 up to 100. Halfway, at about 5, the other one
    // starts again at -90: they are 95 apart and overlap by 5, so no gap opens between them.
    const Vec2 above{0, picSize.height};
    const Vec2 below{0, kRollOverlap - picSize.height};
    const auto roll = [=](Sprite* picture, float seconds) {
        // The new avatar is set after the jump down, so a face does not change while it rolls
        // through the circle.
        return sequence(moveTo(seconds, above), place(below), call([picture] { picture->setFrame(randomAvatar()); }));
    };
    const auto advanceOverlay = [glintCycles](Sprite* picture) {
        // Relies on the overlay being the picture's first child, as `addRollingAvatar` makes it.
        return call([glintCycles, overlay = static_cast<Sprite*>(picture->getChildren().front().get())] {
            // The tag holds the overlay's number and goes round 1, 2, 3, 1: 3 % 3 + 1 = 1. Without
            // `glintCycles` the tag stays, so later calls arrive at the same file again.
            const int next = overlay->getTag() % kOverlays + 1;
            overlay->setFile(overlayFile(next));
            if (glintCycles) overlay->setTag(next);
        });
    };

    // The first starts in the middle, so the two stay half a turn apart.
    Sprite* first = addRollingAvatar(1, {});
    Sprite* second = addRollingAvatar(2, below);
    // This sequence changes both overlays: the second avatar's once, after the opening half roll,
    // then its own after each full one.
    first->runAction(sequence(roll(first, kRollTime / 2), advanceOverlay(second),
                              forever(sequence(roll(first, kRollTime), advanceOverlay(first)))));
    second->runAction(forever(roll(second, kRollTime)));
}

Sprite* ZProfilePic::addRollingAvatar(int overlayNumber, Vec2 position) {
    auto* picture = make<Sprite>(randomAvatar());
    picture->setContentSize(picSize);
    picture->setPosition(position);
    searchReel->addChild(picture);

    Sprite* overlay = Sprite::fromFile(overlayFile(overlayNumber));
    overlay->setTag(overlayNumber);
    overlay->setPosition(picSize.centre());
    picture->addChild(overlay);
    return picture;
}

void ZProfilePic::stopSearchingAnimation() {
    clipNode->removeChild(std::exchange(searchReel, nullptr));
    if (pictureSprite) pictureSprite->setVisible(true);
}

}  // namespace ZLayer
