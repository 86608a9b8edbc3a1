#pragma once

#include "framework/ZBasicVO.h"

// The configuration, as the hub holds it. Any section or entry may be missing, and then reads as empty.
namespace Tarlow {

/// Every section as JSON text under its name. Of the configuration's objects only this one is saved.
class GlobalConfigVO : public ZLayer::ZBasicVO {
public:
    explicit GlobalConfigVO(std::string name = "GlobalConfig", ValueMap values = {})
        : ZBasicVO(std::move(name), std::move(values)) {}

    /// A section, parsed. The reference is good until the next configuration is applied.
    const Value& section(const std::string& name) const;
    /// Takes over the sections that a configuration document carries, and keeps the others.
    void merge(const ValueMap& document);

private:
    struct ParsedSection {
        std::string text;
        Value value;
    };

    mutable std::map<std::string, ParsedSection> parsedSections;
};

/// The welcome reward.
class LoginRewardsVO : public ZLayer::ZBasicVO {
public:
    using ZBasicVO::ZBasicVO;

    static constexpr const char* kSection = "login_rewards";
    static constexpr const char* kCoins = "coins";
    static constexpr const char* kCash = "cash";
    static constexpr const char* kFacebookReward = "fb_reward";
};

/// The advertising switches, the update notice and the online table's times, in seconds.
class GameConfigVO : public ZLayer::ZBasicVO {
public:
    using ZBasicVO::ZBasicVO;

    static constexpr const char* kSection = "game_config";
    static constexpr const char* kAds = "ads";
    static constexpr const char* kUpdate = "update";
    static constexpr const char* kIsMaintenance = "isMaintenance";
    static constexpr const char* kLastHandTimerForFirst = "lastHandTimerForFirst";
    static constexpr const char* kLastHandTimerForRest = "lastHandTimerForRest";
    static constexpr const char* kBidSelectTimer = "bidSelectTimer";
    static constexpr const char* kCardThrowTimer = "cardThrowTimer";
    static constexpr const char* kLastHandOnTableTimer = "lastHandOnTableTimer";
    static constexpr const char* kRematchBtnTimer = "rematchBtnTimer";
    static constexpr const char* kResultScreenTime = "resultScreenTime";
};

/// The store's lists of packs.
class IAPPackVO : public ZLayer::ZBasicVO {
public:
    using ZBasicVO::ZBasicVO;

    static constexpr const char* kSection = "iap_pack";
    static constexpr const char* kCoinsPack = "coinsPack";
    static constexpr const char* kCashPack = "cashPack";
    static constexpr const char* kStarterPack = "starterPack";
    static constexpr const char* kSmallPack = "smallPack";
    static constexpr const char* kProductId = "productId";
    static constexpr const char* kDisplayPrice = "displayPrice";
};

/// The offline game's dealing limits and bid brackets.
class CardsConditionVO : public ZLayer::ZBasicVO {
public:
    using ZBasicVO::ZBasicVO;

    static constexpr const char* kSection = "cards_predefined_condition";
    static constexpr const char* kBidRange = "bidRange";
    static constexpr const char* kCardCondition = "card_condition";
};

/// The wheel's prizes.
class LuckySpinVO : public ZLayer::ZBasicVO {
public:
    using ZBasicVO::ZBasicVO;

    static constexpr const char* kSection = "lucky_spin";
    static constexpr const char* kMaxSlots = "maxSlots";
    static constexpr const char* kMaxVideoCount = "maxVideoCount";
    static constexpr const char* kSlots = "slots";
};

/// The ladder of free coins.
class FreeCoinsVO : public ZLayer::ZBasicVO {
public:
    using ZBasicVO::ZBasicVO;

    static constexpr const char* kSection = "free_coins";
    static constexpr const char* kMaxVideoCount = "maxVideoCount";
    static constexpr const char* kSlots = "slots";
};

/// The reminders; the one with the id n is entry n - 1 of "local".
class LocalNotificationVO : public ZLayer::ZBasicVO {
public:
    using ZBasicVO::ZBasicVO;

    static constexpr const char* kSection = "local_notification";
    static constexpr const char* kChangeNum = "changeNum";
    static constexpr const char* kIdleMessages = "idleMessages";
    static constexpr const char* kLocal = "local";
};

}  // namespace Tarlow
