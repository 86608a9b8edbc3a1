/*
 * Draws one reward row from a layout and shows it as collected, available or locked. The amounts
 * decide which pictures and labels are made; the parts that fade are gathered in dimmedParts while
 * they are built, and changeState then sets the look of them all. A click pays nothing here: it
 * goes to the FreeCoins popup, which answers a paid claim through payOut and changeState.
 */
#include "rewards/CoinsCell.h"

#include "rewards/FreeCoins.h"
#include "rewards/RewardParts.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor coinsCellAssetList;

constexpr TextStyle kAmount{.size = 55, .align = HAlign::Left};
constexpr ClaimedLook kCollected{"Collected", 40, 110, 100};
constexpr int kLockedOpacity = 125;

}  // namespace

CoinsCell::CoinsCell(int coins, int cash, std::string image, State state, COINS_TYPE type, Size size)
    : GameWidget(coinsCellAssetList, size),
      coinsType(type),
      coins(coins),
      cash(cash),
      image(std::move(image)),
      cellState(state) {}

void CoinsCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("FreeCoins/FreeCoinsCell");
    // The constructor's state can take effect only now that the layout has made the parts.
    changeState(cellState);
}

Node* CoinsCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg"))
        return dimmedParts.emplace_back(baseSprite = add(nineSlice("Common/rowBase.png", element.size), element));
    if (element.is("Button", "collect")) return addCollect(element);
    // With no coins the picture is not made and coinImage stays null, which payOut relies on; the
    // cash works the same way.
    if (element.is("Image", "coinStack") && coins) return coinImage = addPicture("Common/" + image + ".png", element);
    if (element.is("Image", "cash") && cash) return cashImage = addPicture("Common/cash.png", element);
    if (element.is("Label", "coinValue") && coins) return addAmount(coins, element);
    if (element.is("Label", "cashValue") && cash) return addAmount(cash, element);
    return nullptr;
}

// The claimed plate and the button take the same place, and changeState shows one of them at a
// time.
Node* CoinsCell::addCollect(const ZLayer::LayoutData& element) {
    claimedBase = add(claimedPlate(element.size, kCollected), element);
    collectButton = add(greenButton("Collect", &CoinsCell::HD_OnCollectClick, 40), element);
    collectButton->setCascadeOpacity(true);
    if (coinsType == COINS_TYPE_REWARD_VIDEO) dimmedParts.push_back(addVideoIcon(collectButton, 35, 0.6f));
    return dimmedParts.emplace_back(collectButton);
}

/// No taller than its element.
Node* CoinsCell::addPicture(const std::string& frameName, const ZLayer::LayoutData& element) {
    Sprite* picture = add(sprite(frameName), element);
    // Shrinks but never enlarges: in an element 100 high, a picture of 200 gets 100 / 200 = 0.5,
    // and one of 60 gets 100 / 100 = 1.
    picture->setScale(element.size.height / std::max(picture->getContentSize().height, element.size.height));
    return dimmedParts.emplace_back(picture);
}

Node* CoinsCell::addAmount(int amount, const ZLayer::LayoutData& element) {
    Label* text = label(GameController::getDigitInNumberFormat(amount), kAmount.within(element.size));
    return dimmedParts.emplace_back(add(text, element));
}

void CoinsCell::changeState(State state) {
    cellState = state;
    // Before the layout is built the state is only remembered, and WidgetAssetsLoaded applies it
    // later.
    if (!baseSprite) return;
    baseSprite->setFrame(state == State::Available ? "Common/Complete_Base.png" : "Common/rowBase.png");
    claimedBase->setVisible(state == State::Collected);
    collectButton->setVisible(state != State::Collected);
    collectButton->setEnabled(state == State::Available);
    for (Node* part : dimmedParts) part->setOpacity(state == State::Locked ? kLockedOpacity : 255);
}

void CoinsCell::payOut(int newCoins, int newCash) {
    if (coinImage) game().playCoinAnimation(true, toWorld(coinImage->getPosition()), newCoins);
    if (cashImage) game().playCoinAnimation(false, toWorld(cashImage->getPosition()), newCash);
}

void CoinsCell::HD_OnCollectClick(ZLayer::ZButton*) {
    logPopupClick("FreeCoins");
    // The row has to sit somewhere under a FreeCoins popup, which does the claiming.
    auto* popup = findAncestor<FreeCoins>();
    // The daily row claims at once; the others have a video to play first.
    coinsType == COINS_TYPE_DAILY ? popup->doClaimDailyCoins() : popup->playVideo();
}

}  // namespace Tarlow
