/*
 * Builds a popup that sets out a list of crowns with their names and points and marks the current
 * one. The constructor copies the figures out of the map; once the assets are there, each element
 * of the layout passes through CreateCustomLayoutObject, which tries the fixed names, then the
 * highlight, then the parts numbered by crown. The current crown's place is learned during that
 * walk and shared through crownPosition: parts that follow it in the layout read it at once, while
 * the light is moved afterwards by placeLight.
 */
#include "competition/ArenaCrownCollectionPopup.h"

#include "competition/ArenaParts.h"
#include "core/screen/Ads.h"
#include "core/screen/Pictures.h"
#include "engine/base/Strings.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor ArenaCrownCollectionPopupAssetList;

constexpr int kLockedOpacity = 175;
constexpr float kSparklesScale = 0.55f;
constexpr float kGlintsScale = 0.8f;
constexpr Vec2 kGlintsShift{-5, -25};
/// Into the room that the coin leaves.
constexpr Vec2 kCollectedShift{-30, 0};
constexpr TextStyle kText = shadowedGold(45);

}  // namespace

// Without a current crown in the data the first one is taken, so the progress parts of crowns 2
// and up are dimmed.
ArenaCrownCollectionPopup::ArenaCrownCollectionPopup(const ValueMap& data)
    : GamePopup(ArenaCrownCollectionPopupAssetList, POPUP_ID_ARENA_CROWN_COLLECTION),
      crowns(data["crowns"].asVector()),
      currentCrownId(data["currentCrownId"].isNull() ? 1 : data["currentCrownId"].asInt()),
      currentCrownPoint(data["currentCrownPoint"].asInt()) {
    init(false);
}

void ArenaCrownCollectionPopup::AssetsLoaded() {
    GamePopup::AssetsLoaded();
    LoadLayout("Arena/ArenaCrownCollection");
    // Has to follow LoadLayout, as it uses the two light nodes that the layout's white_glow_1
    // makes.
    placeLight();
    listenForBackKeyUnlessBusy(this, [this] { HD_closeBtnClick(nullptr); });
    hideBanner(AD_TYPE_MENU_BANNER);
    showLoader(false);
}

Node* ArenaCrownCollectionPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bgTest")) return add(panel(element), element);
    if (element.is("Rect", "Inner_Layer")) return add(nineSlice(element), element);
    if (element.is("Image", "header")) return add(sprite("Common/header.png"), element);
    if (element.is("Label", "title")) return add(label("Crown Collection", {.size = 45, .box = element.size}), element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &ArenaCrownCollectionPopup::HD_closeBtnClick)), element);
    if (Node* highlight = addHighlight(element)) return highlight;

    // What is left belongs to one crown, numbered from 1. Numbers outside the list are skipped,
    // which also keeps crowns[crownId - 1] in addProgressPart within bounds.
    const int crownId = getIndexFromLayoutNameString(element.name);
    if (crownId < 1 || crownId > std::ssize(crowns)) return nullptr;
    if (Node* part = addCrownPart(element, crownId)) return part;
    Node* part = addProgressPart(element, crownId);
    // Flags and crown pictures have already returned above, so a locked crown fades just its name,
    // bar, coin and points.
    if (part && crownId > currentCrownId) part->setOpacity(kLockedOpacity);
    return part;
}

Node* ArenaCrownCollectionPopup::addCrownPart(const ZLayer::LayoutData& element, int crownId) {
    const bool isCurrent = crownId == currentCrownId;
    if (element.isLike("Rect", "blue_flag_"))
        return add(sizedSprite(element.folder + (isCurrent ? "/red_flag.png" : "/blue_flag.png"), element.size),
                   element);
    if (!element.isLike("Rect", "crown_")) return nullptr;
    // Stays unset when the current number is not in the list, such as 7 with six crowns; the
    // highlight is then left out.
    if (isCurrent) crownPosition = element.position;
    return add(sizedSprite(element), element);
}

Node* ArenaCrownCollectionPopup::addProgressPart(const ZLayer::LayoutData& element, int crownId) {
    const Value& crown = crowns[crownId - 1];
    const int maxPoints = crown["maxPoints"].asInt();
    // With crown 3 current at 40 of 100, crown 2 counts as full, crown 3 has 40 and crown 4 has 0.
    const int points = crownId < currentCrownId ? maxPoints : crownId == currentCrownId ? currentCrownPoint : 0;
    // The number is compared too, because a later crown with a maximum of 0 would otherwise match
    // its 0 points and read as collected.
    const bool isCompleted = crownId <= currentCrownId && points == maxPoints;
    const TextStyle text = kText.within(element.size);

    if (element.isLike("Label", "crownname_")) return add(label(crown["name"].asString(), text), element);
    if (element.isLike("Progress", "crown_collention_loading_bar_base_"))
        return add(sprite(element.folder + "/crown_collention_loading_bar_base.png"), element);
    if (element.isLike("Progress", "crown_collention_loading_bar_new_"))
        return add(pointsBar(element.folder + "/crown_collention_loading_bar.png", element.size, points, maxPoints),
                   element);
    if (element.isLike("Rect", "arena_coin") && !isCompleted)
        return add(sizedSprite(element.folder + "/arena_coin.png", element.size), element);
    if (!element.isLike("Label", "points_")) return nullptr;
    if (isCompleted) return add(label("Collected", text), element.position + kCollectedShift);
    return add(label(formatted("%d / %d", points, maxPoints), text), element);
}

/// What marks the current crown. Its light lies behind it, and so is built before its place is known.
Node* ArenaCrownCollectionPopup::addHighlight(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "white_glow_1")) {
        // A factor of 1 becomes 0.8 and one of 2 becomes 1.9, so small factors shrink more. The
        // factor must not be 0.
        const float scale = forCrown(_raysScaleFactor, currentCrownId, 1);
        raysAnimation = add(crownRays(scale - 0.2f / scale), element);
        return sparklesAnimation = add(crownSparkles(kSparklesScale), element);
    }
    // The parts below are placed by the crown, so the layout has to list them after its picture.
    if (!crownPosition) return nullptr;
    if (element.is("Rect", "white_glow_dot_2"))
        return add(glintsOfCrown(currentCrownId, kGlintsScale), *crownPosition + kGlintsShift);
    if (!element.is("Rect", "spade_icon_red_flag")) return nullptr;
    Node* spade = add(sprite(element), element);
    // Follows the crown sideways but keeps the layout's height.
    spade->setPosition({crownPosition->x, element.position.y});
    return spade;
}

void ArenaCrownCollectionPopup::placeLight() {
    // Without a current crown in the list, the light would shine at the layout's own spot, so it
    // is hidden.
    raysAnimation->setVisible(crownPosition.has_value());
    sparklesAnimation->setVisible(crownPosition.has_value());
    if (!crownPosition) return;
    raysAnimation->setPosition(*crownPosition + Vec2{0, forCrown(_raysDeltaPosY3, currentCrownId)});
    sparklesAnimation->setPosition(*crownPosition + Vec2{0, forCrown(_raysDeltaPosY, currentCrownId)});
}

void ArenaCrownCollectionPopup::HD_closeBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

}  // namespace Tarlow
