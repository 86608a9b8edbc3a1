/*
 * Layers the delivered configuration JSON over the copy kept on the device, saves the result and
 * cuts it into section objects. The order matters: sections are taken from the merged data, and
 * the ads and reminder steps at the end read section objects that must exist by then. The player
 * is loaded on the way because the reminders depend on the player's settings.
 */
#include "core/GameController.h"
#include "core/ScreenCalls.h"
#include "core/data/ConfigVOs.h"
#include "core/data/PlayerDetailVO.h"
#include "core/native/Native.h"
#include "framework/ZSerialisationUtil.h"

using namespace Tarlow;
using ZLayer::ZSerialisationUtil;

namespace {

constexpr const char* kAbusiveWords = "abusive_words";

// Puts a new object in place of the old one, so pointers into the old one must not be kept across
// a call.
template <class SectionVO>
void build(std::unique_ptr<SectionVO>& object, const GlobalConfigVO& config) {
    object = std::make_unique<SectionVO>(SectionVO::kSection, config.section(SectionVO::kSection).asMap());
}

}  // namespace

void GameController::setGlobalConfigVOs(const std::string& configJson) {
    globalConfigVO = std::make_unique<GlobalConfigVO>();
    if (globalConfigVO->isDataAvailableLocally()) {
        globalConfigVO->readDataFromLocalStorage();
        screenCalls::startInventory();
    }
    playerVO = std::make_unique<PlayerDetailVO>();
    playerVO->readDataFromLocalStorage();

    const ValueMap document = ZSerialisationUtil::getValueMapFromString(configJson);
    globalConfigVO->merge(document);
    globalConfigVO->saveDataLocally();

    // Stored only when this document brings a list; otherwise the next step reads back the list
    // stored earlier.
    if (document.has(kAbusiveWords)) setStringForKey(kAbusiveWords, globalConfigVO->getStrValueFor(kAbusiveWords));
    abusiveWords = ZSerialisationUtil::getValueVectorFromString(getStringForKey(kAbusiveWords));
    cardsConfig = globalConfigVO->section("cards_config").asVector();

    buildSectionVOs();
    setAdsConfig();
    // Has to follow the build, which replaces the object and would drop anything read into it
    // before.
    localNotificationVO->readDataFromLocalStorage();
    setLocalNotification();
}

void GameController::buildSectionVOs() {
    build(loginRewardsVO, *globalConfigVO);
    build(iapPackVO, *globalConfigVO);
    build(gameConfigVO, *globalConfigVO);
    build(cardsConditionVO, *globalConfigVO);
    build(luckySpinVO, *globalConfigVO);
    build(freeCoinsVO, *globalConfigVO);
    build(localNotificationVO, *globalConfigVO);
}

ValueMap GameController::getAdsConfig() const { return gameConfigVO->getVO()[GameConfigVO::kAds].asMap(); }

void GameController::setAdsConfig() const {
    native().setAdsVars(ZSerialisationUtil::getStringFromValueMap(getAdsConfig()));
}
