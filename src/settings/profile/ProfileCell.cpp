/*
 * Draws one choice of the profile editor and reports a tap on it. The type decides the picture
 * and, together with the id, is what the tap passes on. The cell keeps no selected state; the
 * editor records the choice and has the panel move its marker.
 */
#include "settings/profile/ProfileCell.h"

#include "engine/render/Pictures.h"
#include "framework/ZProfilePic.h"
#include "settings/profile/ProfileEdit.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor profileScrollCellAssetList;

constexpr Size kAvatarSize{150, 150};
constexpr Size kFrameSize{202, 202};

}  // namespace

ProfileCell::ProfileCell(ProfileType type, int id, Size size)
    : GameWidget(profileScrollCellAssetList, size), type(type), id(id) {
    // Avatar 3 is named "avatar_3" and frame 3 "frame_3", so equal ids of the two types stay
    // distinct.
    setName((type == PROFILE_TYPE_AVATAR ? "avatar_" : "frame_") + std::to_string(id));
}

void ProfileCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("ProfileCell");
}

Node* ProfileCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "icon")) return add(icon(), element);
    if (!element.is("Button2", "Inner_Layer")) return nullptr;
    ZLayer::ZButton* touchArea = add(spriteButton(element, &ProfileCell::HD_OnClaimClick), element);
    touchArea->setNineSlice();
    touchArea->setContentSize(element.size);
    return touchArea;
}

Node* ProfileCell::icon() const {
    if (type == PROFILE_TYPE_AVATAR) {
        const std::string socialId = playerText(PlayerDetailVO::kFacebookId);
        return make<ZLayer::ZProfilePic>(id, ZLayer::ZProfilePic::kNoFrame, kAvatarSize, socialId);
    }
    // The id is turned back into the "frame_" name by which the picture's path is looked up.
    auto* frame = make<Sprite>(pictures().tryFile(game().getFrameFilePath("frame_" + std::to_string(id))));
    frame->setContentSize(kFrameSize);
    return frame;
}

void ProfileCell::HD_OnClaimClick(ZLayer::ZButton*) {
    // Without an open editor the tap does nothing.
    if (ProfileEdit* editor = ProfileEdit::findOpen()) editor->select(type, id);
}

}  // namespace Tarlow
