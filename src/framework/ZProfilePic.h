#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"
#include "framework/Vocabulary.h"

namespace engine {
class ClipNode;
struct HttpResponse;
}  // namespace engine

namespace ZLayer {

/// A player's round picture in its frame, centred on the node's position. Avatar 0 with a social id is that account's
/// picture, which is fetched once and kept as a file.
class ZProfilePic : public Sprite {
public:
    static constexpr int kNoFrame = -1;

    ZProfilePic(int avatarId, int frameId, Size size, const std::string& socialId = "",
                std::function<void()> onClick = {});

    /// With kNoFrame the frame stays as it is.
    void resetWithNewIds(int avatarId, int frameId, const std::string& socialId);
    void setClickCallBackOn(std::function<void()> onClick);
    void setPlayerProfileBtnEnable(bool enabled) { setListenersPaused(!enabled); }
    /// Draws the widget at a global z-order.
    void updateZorderForZprofile(int zOrder);

    void animatePic();
    /// Rolls random avatars through the circle while a seat waits for its player. With `glintCycles` the glint
    /// on them changes with every turn, not only with the first.
    void startSearchingAnimation(bool glintCycles = false);
    void stopSearchingAnimation();

    // Null while there is none.
    Sprite* getPicture() const { return pictureSprite; }
    Sprite* getProfileFrame() const { return frameSprite; }

private:
    static constexpr int _retryLimit = 3;

    void showPicture(SpriteFrame picture);
    void showFrame(int frameId);
    std::string cacheFile() const;
    void initDownload();
    void imageDownloadCallback(const HttpResponse& response);
    Sprite* addRollingAvatar(int overlayNumber, Vec2 position);

    std::string socialId;
    Size picSize;
    /// Counts the changes of player, so that a download for an earlier one is ignored.
    int playerNumber = 0;
    int failedDownloads = 0;
    ClipNode* clipNode;
    Sprite* pictureSprite = nullptr;
    Sprite* frameSprite = nullptr;
    Node* searchReel = nullptr;
    ListenerId clickListener = 0;
};

}  // namespace ZLayer
