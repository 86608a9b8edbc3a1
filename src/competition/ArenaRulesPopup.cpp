/*
 * Fills a popup's layout with the arena's rules, one sentence to each numbered label, and lays
 * coin pictures over the dashes of the first. The content is fixed, so nothing is requested and
 * the popup is complete once its layout has loaded. The close button and the back key share one
 * handler.
 */
#include "competition/ArenaRulesPopup.h"

#include "competition/ArenaParts.h"
#include "core/screen/Ads.h"
#include "core/screen/Pictures.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor ArenaRulesPopupAssetList{.plistList = {kArenaSheet}};

// The order ties each sentence to its label: msg_1 takes the first. The sentence with the dash
// must stay first, because addRule puts coins on that one alone.
constexpr const char* kRules[] = {
    "Collect crown points   -   by playing games",
    "Winning with higher ranks will give you higher points",
    "Playing higher lobbies will give you higher points",
    "Classic mode gives you more points than Quick mode",
    "Crowns will be unlocked upon collecting all the required points",
    "The latest crown you unlock will be shown along with your avatar in the game",
};
constexpr TextStyle kRule{.size = 45, .align = HAlign::Left, .shrinks = true};
constexpr float kCoinScale = 0.4f;

/// A dash keeps the place of a coin in the sentence, in any language.
void coverDashesWithCoins(Label* rule) {
    // Counts characters, not bytes, because letterCentre is asked by character. In UTF-8 every
    // byte after a character's first has the form 10xxxxxx and is not counted. For "é-", three
    // bytes long, the dash is byte 2 but character 1.
    int character = -1;
    for (const char byte : rule->getText()) {
        const bool continuesCharacter = (byte & 0xc0) == 0x80;
        if (!continuesCharacter) ++character;
        if (byte != '-') continue;
        // A dash without a known position gets no coin.
        if (const std::optional<Vec2> dash = rule->letterCentre(character))
            addTo(rule, scaled(sprite("Arena/arena_coin.png"), kCoinScale), *dash)->setName("ruleCoin");
    }
}

}  // namespace

ArenaRulesPopup::ArenaRulesPopup() : GamePopup(ArenaRulesPopupAssetList, POPUP_ID_ARENA_RULES) { init(false); }

void ArenaRulesPopup::AssetsLoaded() {
    GamePopup::AssetsLoaded();
    LoadLayout("Arena/ArenaRulesPopup");
    listenForBackKeyUnlessBusy(this, [this] { HD_closeBtnClick(nullptr); });
    hideBanner(AD_TYPE_MENU_BANNER);
    showLoader(false);
}

Node* ArenaRulesPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Label", "title")) return add(header("Arena Rules", 55), element);
    // The dots' names differ in their endings while they share one picture, so the picture is
    // named here outright.
    if (element.isLike("Rect", "arena_rule_blue_dot_"))
        return add(sizedSprite(element.folder + "/arena_rule_blue_dot.png", element.size), element);
    if (element.isLike("Label", "msg_")) return addRule(element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &ArenaRulesPopup::HD_closeBtnClick)), element);
    return nullptr;
}

// Label numbers start at 1 and the array at 0. A number outside 1 to 6, such as msg_7, gets no
// label instead of reading past the array.
Node* ArenaRulesPopup::addRule(const ZLayer::LayoutData& element) {
    const int number = getIndexFromLayoutNameString(element.name);
    if (number < 1 || number > std::ssize(kRules)) return nullptr;
    Label* rule = add(label(kRules[number - 1], kRule.within(element.size)), element);
    if (number == 1) coverDashesWithCoins(rule);
    return rule;
}

void ArenaRulesPopup::HD_closeBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

}  // namespace Tarlow
