#pragma once

#include <set>

#include "cards/common/ScoreTablePopup.h"

namespace engine {
class Progress;
}

namespace Tarlow {

/// The online game's scores after a round. After the last one it is the result: at the table with the heads-up display,
/// a chat and, among friends, a rematch; in the main lobby only with the way home.
class RoundOverPopup : public ScoreTablePopup {
public:
    /// `result` holds the "pointsTable" and, by seat, the "players". With a negative `lobbyId` no game is reported.
    RoundOverPopup(int mySeat, int rounds, int gameMode, const ValueMap& result, bool showCloseBtn, int lobbyId,
                   std::set<std::string> mutedIds);

    void OnOrientationchange(int) override;

    // What the table passes on about a rematch. All of it may come before the popup is built.

    /// The user has answered, or no longer may.
    void closeRematch();
    void disableChatBtn();
    void onRematchGameListener(const std::string& json);
    void onPrematchGameListener(const std::string& json);

private:
    static constexpr const char* kAnalyticsName = "RoundOverPopup";

    enum class RematchAnswer { Awaited, Accepted, Declined };

    bool isResultAtTable() const { return isGameOver() && isAtTable; }
    bool offersRematch() const;

    void AssetsLoaded() override;
    Node* CreateCustomLayoutObject(ZLayer::LayoutData element) override;
    Node* buildResultPart(ZLayer::LayoutData element);
    Node* buildPlaceBadge(const ZLayer::LayoutData& element);
    Node* addHud(const ZLayer::LayoutData& element);
    void reportGame() const;
    void onExit() override;

    void HD_homeBtnClick(ZLayer::ZButton*);
    void HD_shareBtnClick(ZLayer::ZButton*);
    void HD_closeBtnClick(ZLayer::ZButton*);

    // RoundOverPopup_Chat.cpp
    Node* buildChatPart(const ZLayer::LayoutData& element);
    void addPresets(const ZLayer::LayoutData& element);
    Node* addOnChatLayer(Node* node, Vec2 position);
    void HD_chatBtnClick(ZLayer::ZButton*);
    void HD_onPresetClick(const std::string& text);
    void onInGameChatListener(const std::string& json);

    // RoundOverPopup_Rematch.cpp
    Node* buildRematchPart(const ZLayer::LayoutData& element);
    void startTimer();
    void makeRematchBtnEnable(bool enabled);
    void refreshRematch();
    void HD_rematchBtnClick(ZLayer::ZButton*);

    const int gameMode;
    const int lobbyId;
    const bool showCloseBtn;
    const bool isAtTable;
    /// The user's entry of the result's players.
    const ValueMap ownResult;
    const std::set<std::string> mutedIds;

    bool isChatAllowed = true;
    bool isRematchOpen = true;
    bool isTimerStopped = false;
    /// By column.
    std::array<RematchAnswer, kSeatCount> rematchAnswers{};

    // Null where this kind of result has none.
    ClipNode* hudCutOut = nullptr;
    ZLayer::ZButton* homeBtn = nullptr;
    ZLayer::ZButton* chatBtn = nullptr;
    Node* chatLayer = nullptr;
    ZLayer::ZButton* rematchBtn = nullptr;
    Progress* rematchTimer = nullptr;
    std::array<Sprite*, kSeatCount> statusIcons{};
};

}  // namespace Tarlow
