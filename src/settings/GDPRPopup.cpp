/*
 * Shows the consent notice with its links and starts the ad networks once the player accepts.
 * AssetsLoaded loads the layout, CreateCustomLayoutObject supplies the controls for its elements,
 * and the accept handler closes the popup.
 */
#include "settings/GDPRPopup.h"

#include "core/Settings.h"
#include "core/screen/Ads.h"
#include "core/screen/Controls.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor GDPRPopupAssetList;

constexpr const char* kAnalyticsName = "GDPRPopup";
constexpr TextStyle kTitle{.size = 65, .colour = {245, 200, 59}, .shadow = {kBlack, {0, -5}}};

RichText* notice(Size box) {
    const auto link = [](const char* key) {
        return "<a href='" + escapeMarkup(settings().links.privacyPolicy) + "'><font color='#ffc000'><u>" +
               escapeMarkup(game().getLanguageString(key)) + "</u></font></a>";
    };
    // The sentence is translated first and its placeholders are filled afterwards, so every
    // translation has to keep the words TERMS and PRIVACY as they are.
    std::string text = game().getLanguageString("By continuing, you confirm that you have read our TERMS and PRIVACY");
    GameController::getReplaceString(text, "TERMS", link("Terms & Conditions"));
    GameController::getReplaceString(text, "PRIVACY", link("Privacy Policy"));
    return richText("<font size='42'>" + text + "</font>", box, kWhite, -7)
        ->setAlignment(HAlign::Centre, VAlign::Centre);
}

}  // namespace

GDPRPopup::GDPRPopup() : GamePopup(GDPRPopupAssetList, POPUP_ID_GDPR) { init(false); }

void GDPRPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("GDPRPopup");
}

Node* GDPRPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bgTest")) return add(panel(element), element);
    if (element.is("Label", "title")) return add(label("IMPORTANT", kTitle), element);
    if (element.is("Label", "msg")) return add(notice(element.size), element);
    if (element.is("Button2", "update"))
        return add(greenButton("Accept", &GDPRPopup::HD_onAcceptBtnClick, 50, element.size * 1.33f), element);
    // An element that is not known here gets no custom node.
    return nullptr;
}

void GDPRPopup::HD_onAcceptBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    // The ad networks are started from this handler and nowhere else in the popup, so they wait
    // for the player's consent.
    startAdNetworks();
    popups().dismissPopup(this);
}

}  // namespace Tarlow
