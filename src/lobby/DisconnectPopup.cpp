/*
 * Shows that the account was logged in elsewhere and offers to reconnect or log out. Loading the
 * assets triggers the layout, whose elements become the panel, the texts and the two buttons. Both
 * buttons close the popup first and then restart from the splash screen; logging out only adds a
 * step between the two.
 */
#include "lobby/DisconnectPopup.h"

#include "lobby/SplashScreen.h"
#include "server/ConfigManager.h"

namespace Tarlow {
namespace {

// Names no sheets, as the panel draws on pictures under Common/.
const ZLayer::AssetDescriptor DisconnectPopupAssetList;

constexpr const char* kAnalyticsName = "DisconnectPopup";
constexpr TextStyle kTitle{.size = 65, .colour = {245, 200, 59}, .shadow = {kBlack, {0, -5}}};
constexpr TextStyle kMessage{.size = 45, .outline = {kBlack, 1}};
constexpr Size kButtonSize{350, 145};

constexpr Colour kPanelCentre{99, 0, 14};
constexpr Colour kPanelEdge{48, 2, 15};
constexpr Size kPanelInset{10, 20};
constexpr Size kFrameMargin{60, 60};
constexpr float kSpadeInset = 35;

// A free function, so it needs nothing from the popup that was dismissed just before. The
// configuration manager is reset before the splash screen is opened.
void startAgain() {
    configManager().resetGC();
    goTo<SplashScreen>();
}

}  // namespace

DisconnectPopup::DisconnectPopup() : GamePopup(DisconnectPopupAssetList, POPUP_ID_NONE) { init(false); }

void DisconnectPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("DisconnectPopup");
}

Node* DisconnectPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return addPanel(element);
    if (element.is("Label", "title")) return add(label("Disconnected", kTitle), element);
    if (element.is("Label", "msg"))
        return add(label("You have logged in on another device.", kMessage.within(element.size)), element);
    if (element.is("Button2", "reconnect"))
        return add(greenButton("Reconnect", &DisconnectPopup::HD_onReconnectBtnClick, 55, kButtonSize), element);
    if (element.is("Button2", "logout"))
        return add(yellowButton("Logout", &DisconnectPopup::HD_onLogoutBtnClick, 60, kButtonSize), element);
    return nullptr;
}

// Builds two layers around the element's centre: a gradient slightly smaller than the element and
// a frame larger than it. An 800 by 600 element gets a 790 by 580 fill and an 860 by 660 frame, so
// the frame's border covers the edge of the fill.
Node* DisconnectPopup::addPanel(const ZLayer::LayoutData& element) {
    const Size size = element.size;
    auto* fill =
        make<RadialGradientLayer>(kPanelCentre, kPanelEdge, Vec2{size.width / 2, size.height * 0.665f}, 950.f, 0.2f);
    fill->setContentSize({size.width - kPanelInset.width, size.height - kPanelInset.height});
    // The fill is placed by its corner, not its middle, so half its size is taken off: 395 and 290
    // in the same example.
    add(fill, element.position - fill->getContentSize().centre());

    const Size outer = size + kFrameMargin;
    Sprite* frame = add(nineSlice("Common/popBox_0.png", outer), element);
    // The spades are children of the frame and use its coordinates: for an outer width of 860 they
    // sit at x 35 and 825, halfway up.
    for (const float x : {kSpadeInset, outer.width - kSpadeInset}) {
        addTo(frame, sprite("Common/goldenSpade.png"), {x, outer.height / 2});
    }
    return frame;
}

void DisconnectPopup::HD_onReconnectBtnClick(ZLayer::ZButton*) {
    close();
    startAgain();
}

void DisconnectPopup::HD_onLogoutBtnClick(ZLayer::ZButton*) {
    close();
    // The logout comes before the restart, so the splash screen opens with the player already
    // logged out.
    game().logoutPlayer();
    startAgain();
}

void DisconnectPopup::close() {
    popups().dismissPopup(this);
    logPopupClick(kAnalyticsName);
}

}  // namespace Tarlow
