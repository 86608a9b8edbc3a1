/*
 * Builds a drawer at the left edge of the screen, slides it in over the table and answers its
 * switches and entries. The elements are children of sideBase, so a single move carries them all,
 * and the layout must list that base first. The info panel and the support form belong to the menu
 * itself instead; they are built on first use and afterwards only hidden and shown. The entry
 * handlers go through select(), which keeps one entry highlighted and at most one of these two
 * panels open.
 */
#include "social/GameMenu.h"

#include "core/screen/SoundSwitches.h"
#include "settings/SupportPopup.h"
#include "social/ExitPopup.h"
#include "social/OptionGameInfo.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor GameMenuPopupAssetList{.plistList = {"GameMenu/GameMenu.plist"}};

constexpr const char* kAnalyticsName = "GameMenu";
constexpr float kSlideTime = 0.5f;
constexpr int kExitPopupZOrder = 99;

constexpr TextStyle kSwitchCaption{.size = 30};
constexpr TextStyle kEntryText{.size = 40, .align = HAlign::Left};
constexpr float kEntryPitch = 130;
constexpr float kEntryTextIndent = 150;
constexpr float kEntryIconFromTextCentre = -300;

constexpr Size kGameInfoSize{945, 475};
constexpr Vec2 kGameInfoFromCentre{235, 0};
constexpr float kSupportFormScale = 0.7f;
constexpr Vec2 kSupportFormFromCentre{250, 0};

/// A strip that goes on under the screen's cut-out, to the left edge.
Sprite* addToScreenEdge(Node* parent, const ZLayer::LayoutData& element) {
    // Widening by the inset and moving left by half of it keeps the right edge still. With an
    // inset of 80, a strip 400 wide centred at x = 200 becomes 480 wide centred at 160, and so
    // runs from -80 to 400.
    const float inset = stage().safeArea().left();
    return addTo(parent, nineSlice(element.frameName(), element.size + Size{inset, 0}),
                 element.position - Vec2{inset / 2, 0});
}

}  // namespace

GameMenu::GameMenu(int lobbyId, int gameMode)
    : GamePopup(GameMenuPopupAssetList, POPUP_ID_GAME_MENU), lobbyId(lobbyId), gameMode(gameMode) {
    init(false);
}

void GameMenu::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("GameMenu");
    // The drawer is put out of sight by its own width and moved back by the same amount, so it
    // comes to rest exactly where the layout placed it.
    const Vec2 slide{sideBase->getContentSize().width, 0};
    sideBase->setPosition(sideBase->getPosition() - slide);
    sideBase->runAction(moveBy(kSlideTime, slide));
    // The back key closes at once, without the slide that Resume plays.
    listenForBackKey(this, [this] { close(); });
}

// Nothing is handed back: the elements ride on the drawer, and must not be anchored to the screen again.
Node* GameMenu::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    // Has to be the first element, since the other branch uses sideBase unchecked.
    if (element.is("Rect", "Side_Slide_Base")) {
        sideBase = addToScreenEdge(this, element);
    } else {
        // Turns a screen position into one inside the drawer. With the drawer's left edge at -80,
        // an element at x = 200 lands at 280. The layout is read before the drawer is shifted for
        // its slide, so the origin is that of the resting place.
        element.position = element.position - sideBase->getBoundingBox().origin;
        buildInDrawer(element);
    }
    return nullptr;
}

void GameMenu::buildInDrawer(const ZLayer::LayoutData& element) {
    const std::string& name = element.name;
    if (name == "Side_Slide_Header") addToScreenEdge(sideBase, element);
    // Stays hidden until an entry is chosen. select() uses it unchecked, so the layout has to
    // contain it.
    if (name == "Selected") highlight = hidden(addToScreenEdge(sideBase, element));
    if (name == "Inner_Layer") addTo(sideBase, nineSlice(element), element);
    if (name == "header") addTo(sideBase, header("Options", 75), element);
    if (name == "music") addTo(sideBase, label("Music", kSwitchCaption.within(element.size)), element);
    if (name == "sound") addTo(sideBase, label("Sound", kSwitchCaption.within(element.size)), element);
    if (name == "btn_bgm") addSwitch(element, &GameMenu::HD_onBgmBtnClick, game().bgmEnabled);
    if (name == "btn_sfx") addSwitch(element, &GameMenu::HD_onSfxBtnClick, game().sfxEnabled);
    if (name == "Resume") addEntry(element, "Resume", "Resume", &GameMenu::HD_onResumeBtnClick);
    // Left out at an offline table. The entries after it move up, because addEntry counts
    // positions from the last entry really added.
    if (name == "GameInfo" && scenes().currentSceneId != SCENE_ID_OFFLINE_GAMEPLAY)
        addEntry(element, "Game Info", "Game_Info_Icon", &GameMenu::HD_onGameInfoBtnClick);
    if (name == "Report") addEntry(element, "Report Problem", "Report_Problem", &GameMenu::HD_onReportBtnClick);
    if (name == "Exit") addEntry(element, "Exit to Menu", "Exit", &GameMenu::HD_onExitBtnClick);
}

void GameMenu::addSwitch(const ZLayer::LayoutData& element, EntryHandler onClick, bool on) {
    addTo(sideBase, zooming(stateButton(element, onClick)), element)->setBright(on);
}

void GameMenu::addEntry(const ZLayer::LayoutData& element, const std::string& text, const std::string& icon,
                        EntryHandler onClick) {
    ZLayer::ZButton* entry = zooming(ZLayer::ZButton::createSpriteZButton(element.folder, "empty", handler(onClick)));
    entry->setContentSize(element.size);
    entry->setTitle(label(text, kEntryText.within(element.size)));
    Label* title = entry->getTitle();
    title->setPosition(title->getPosition() + Vec2{kEntryTextIndent, 0});
    // The icon is a child of the title and moves with it, so its place is in the title's
    // coordinates. For an entry of 600 by 100 the centre is (300, 50) and the icon sits at (0,
    // 50).
    addTo(title, sprite(element.folder + "/" + icon + ".png"),
          element.size.centre() + Vec2{kEntryIconFromTextCentre, 0});

    // Only the first entry takes its height from the layout; a later one goes 130 below the one
    // before. With the first at 700 the next are at 570 and 440, with no gap for an entry left
    // out.
    addTo(sideBase, entry, element)->setPositionY(nextEntryY.value_or(element.position.y));
    nextEntryY = entry->getPosition().y - kEntryPitch;
}

void GameMenu::HD_onBgmBtnClick(ZLayer::ZButton* bgmButton) {
    logPopupClick(kAnalyticsName);
    flipMusicSwitch(bgmButton, "sounds/bgm_gameplay.mp3");
}

void GameMenu::HD_onSfxBtnClick(ZLayer::ZButton* sfxButton) {
    logPopupClick(kAnalyticsName);
    flipSoundSwitch(sfxButton);
}

void GameMenu::HD_onResumeBtnClick(ZLayer::ZButton* entry) {
    select(entry);
    resumeGame();
}

void GameMenu::HD_onGameInfoBtnClick(ZLayer::ZButton* entry) {
    select(entry);
    // Made once and kept. select() has just hidden it, and showAt() also undoes the shift left by
    // its closing slide.
    if (!gameInfo) addChild(gameInfo = make<OptionGameInfo>(lobbyId, kGameInfoSize));
    gameInfo->showAt(visibleCentre() + kGameInfoFromCentre);
}

void GameMenu::HD_onReportBtnClick(ZLayer::ZButton* entry) {
    select(entry);
    // A second visit shows the same form again instead of building another.
    if (supportForm) return supportForm->setVisible(true);
    supportForm = add(scaled(make<SupportPopup>(true), kSupportFormScale), visibleCentre() + kSupportFormFromCentre);
    supportForm->setAnchor({0.5f, 0.5f});
}

void GameMenu::HD_onExitBtnClick(ZLayer::ZButton* entry) {
    select(entry);
    // The exit popup only keeps room for the banner; showing it is up to the opener, before the
    // popup is made.
    ExitPopup::showExitBanner(gameMode);
    close();
    const std::string entryCoins = std::to_string(game().getReqCoinsForLobby(lobbyId));
    popups().AddAndShowPopup(make<ExitPopup>(true, entryCoins, gameMode), kExitPopupZOrder);
}

// Handlers must call this before they open their own panel, or it would be hidden again at once.
void GameMenu::select(const ZLayer::ZButton* entry) {
    logPopupClick(kAnalyticsName);
    // Both are children of the drawer, so the height can be copied without conversion.
    highlight->setPositionY(entry->getPosition().y);
    highlight->setVisible(true);
    if (gameInfo) gameInfo->setVisible(false);
    if (supportForm) supportForm->setVisible(false);
}

void GameMenu::resumeGame() {
    logPopupClick(kAnalyticsName);
    sideBase->runAction(moveBy(kSlideTime, {-sideBase->getContentSize().width, 0}));
    // Waits as long as the slide takes; closing now would remove the drawer before it had moved.
    runAfter(kSlideTime, [this] { close(); });
}

}  // namespace Tarlow
