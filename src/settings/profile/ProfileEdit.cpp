/*
 * Lets the player edit a profile and sends the choices to the server in one request. The choices
 * are held in fields that start from the player's record, and a change to one enables the save
 * button, whose state thus also tells whether there is something to save. A save runs through two
 * replies: the update, then a fresh fetch of the profile, after which the editor closes or the
 * inventory opens. Whether the editor stands over the login screen is settled before the layout
 * loads, since it decides which buttons, tabs and panels are built.
 */
#include "settings/profile/ProfileEdit.h"

#include "competition/ArenaParts.h"
#include "competition/ArenaTypes.h"
#include "core/data/PlayerRecord.h"
#include "core/screen/Controls.h"
#include "core/screen/Pictures.h"
#include "engine/base/Strings.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Progress.h"
#include "framework/ZProfilePic.h"
#include "framework/ZSerialisationUtil.h"
#include "lobby/Hud.h"
#include "server/ServerManager.h"
#include "settings/profile/ProfilePanel.h"
#include "store/inventory/InventoryPopup.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor profileEditAssetList{
    .plistList = {"ProfileEdit/ProfileEdit.plist", "Leaderboard/leaderboard.plist"}};

constexpr const char* kAnalyticsName = "ProfileEdit";
constexpr const char* kTabTitles[PROFILE_TYPE_COUNT] = {"Info", "Avatar", "Frames"};
constexpr const char* kDisclaimer =
    "* Your country name & flag will be shown to other player when you play online multiplayer";
constexpr int kLongestName = 15;
constexpr int kButtonFontSize = 38;
constexpr TextStyle::Outline kEnabledOutline{{19, 103, 19}, 3};

constexpr Colour kFigureColour{255, 180, 0};
constexpr TextStyle kTabTitle{.size = 35};
constexpr TextStyle kSmallPrint{.size = 25};
constexpr TextStyle kXp{.size = 40, .textColour = kFigureColour, .shrinks = true};
constexpr TextStyle kLevel{.size = 40, .outline = {kBlack, 2}};
constexpr TextStyle kIdCaption{.size = 30, .align = HAlign::Left};
constexpr TextStyle kId{.size = 30, .textColour = kFigureColour, .align = HAlign::Left, .shrinks = true};
constexpr TextStyle kCountry{.size = 25, .align = HAlign::Left, .shrinks = true};

constexpr Colour kFlagListColour{31, 12, 60};
constexpr ScrollView::Bar kFlagListBar{{255, 169, 46}, 10, 7};
constexpr float kFlagRowHeight = 55;
constexpr float kFlagRowMargin = 20;

/// A country without a picture shows no flag.
SpriteFrame flagFrame(int country) {
    // The picture is looked up by country code, whereas the rest of the editor handles a country
    // as its index in the configured list.
    const std::string name = "CountryList/" + game().getCountryCode(country) + ".png";
    return pictures().hasFrame(name) ? pictures().frame(name) : SpriteFrame{};
}

Progress* levelBar(const ZLayer::LayoutData& element) {
    auto* bar = make<Progress>(pictures().frame(element.frameName()), Progress::Shape::FromLeft);
    bar->setContentSize(element.size);
    bar->setPercentage(levelPercent(*game().playerVO));
    return bar;
}

ZLayer::ZButton* countryRow(int country, Size size, ZLayer::ZButton::Callback onClick) {
    ZLayer::ZButton* row = zooming(ZLayer::ZButton::createSpriteZButton("Common", "rowBase", std::move(onClick)));
    // The tag carries the country's index to onFlagClicked, which also reads the name from the
    // title.
    row->setTag(country);
    row->setNineSlice();
    row->setContentSize(size);
    Label* title = label(game().getCountryName(country), kCountry.within({300, 38}));
    row->setTitle(title);
    title->setPosition(title->getPosition() + Vec2{30, 0});
    // The flag is a child of the title, so it moves with the title's shift to the right, and its
    // negative x puts it to the left of the text.
    addTo(title, make<Sprite>(flagFrame(country)), {-45, 19});
    return row;
}

}  // namespace

ProfileEdit* ProfileEdit::findOpen() {
    // The cast gives null both when no popup has this id and when the popup found is of another
    // class.
    return dynamic_cast<ProfileEdit*>(popups().getPopupWithId(POPUP_ID_PROFILE_EDIT));
}

// Each step works on the result of the one before. Validity is judged last, on exactly the text
// that would be saved, and a name that fails is replaced by the player id.
std::string ProfileEdit::acceptedName(const std::string& typed) {
    std::string name = game().getTrimString(typed);
    if (game().isAbusiveWord(name)) game().getReplaceString(name, game().getAbusiveWord(name), "LOVE");
    name = game().getStringWithoutSpecialCharacters(name);
    return game().isNameValid(name) ? name : playerText(PlayerDetailVO::kPlayerId);
}

// The selections start from the player's record, so a save sends back the present value of
// whatever was left untouched.
ProfileEdit::ProfileEdit()
    : GamePopup(profileEditAssetList, POPUP_ID_PROFILE_EDIT),
      selectedAvatar(playerNumber(PlayerDetailVO::kImage)),
      selectedFrame(playerNumber(PlayerDetailVO::kInventorySelectedFrame)),
      selectedCountry(playerNumber(PlayerDetailVO::kCountry)) {
    init(false);
}

void ProfileEdit::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    // This must be set before LoadLayout, because the builders and panelOffset() read it while the
    // elements are created.
    isFromLogin = scenes().currentSceneId == SCENE_ID_LOGIN;
    GamePopup::AssetsLoaded();
    LoadLayout("ProfileEdit");
    listenForBackKey(this, [this] { close(); });
    showLoader(false);
}

Node* ProfileEdit::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Label", "header")) return add(header("PROFILE", 55), element);
    if (element.is("Label", "disclaimer")) return add(label(kDisclaimer, kSmallPrint), element);
    if (element.is("TextField", "playerName")) return addNameField(element);
    if (element.is("Button2", "save")) return addSaveButton(element);
    // Over the login screen this element matches none of the branches and ends as null, so no
    // cancel button appears.
    if (element.is("Button2", "cancel") && !isFromLogin)
        return add(redButton("Cancel", &ProfileEdit::onCancelClicked, kButtonFontSize), element);
    // Each builder returns null for an element it does not make, which passes the element on to
    // the next one.
    if (Node* part = buildPlayerPart(element)) return part;
    if (Node* part = buildCountryPart(element)) return part;
    return buildTabPart(element);
}

Node* ProfileEdit::buildPlayerPart(const ZLayer::LayoutData& element) {
    const auto text = [&](const std::string& key, const TextStyle& style) {
        return add(label(key, style.within(element.size)), element);
    };
    if (element.is("Label", "levelNum")) return text(std::to_string(playerNumber(PlayerDetailVO::kLevel)), kLevel);
    if (element.is("Label", "xpInfo"))
        return text(formatted("%d/%d", playerNumber(PlayerDetailVO::kXp), playerNumber(PlayerDetailVO::kEndXp)), kXp);
    if (element.is("Label", "playerID")) return text("Player ID:", kIdCaption);
    if (element.is("Label", "playerIDValue")) return text(playerText(PlayerDetailVO::kPlayerId), kId);
    if (element.is("Rect", "progressBar")) return add(levelBar(element), element);
    if (element.is("Profile", "profileMask")) {
        const std::string socialId = playerText(PlayerDetailVO::kFacebookId);
        return add(make<ZLayer::ZProfilePic>(selectedAvatar, selectedFrame, element.size, socialId), element);
    }
    if (element.is("Rect", "crown")) {
        const int crownId = playerNumber(PlayerDetailVO::kLastUnlockedCrownId);
        // A player whose last crown id is not a valid one gets no crown.
        if (isCrownId(crownId)) return add(crownPicture(crownId, element.size), element);
    }
    return nullptr;
}

Node* ProfileEdit::buildCountryPart(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "country")) return flag = add(make<Sprite>(flagFrame(selectedCountry)), element);
    if (element.is("Rect", "countryName"))
        return countryName = add(label(game().getCountryName(selectedCountry), kCountry.within(element.size)), element);
    if (element.is("Button2", "Drop_Down")) return add(spriteButton(element, &ProfileEdit::onDropDownClicked), element);
    if (element.is("Rect", "flagLayer")) {
        // The layer sits at the origin, so positions from the layout hold unchanged for its
        // children. It holds the whole country list, which is hidden and shown through it alone.
        // The layout must name "flagLayer" before "Scroll_Base" and "flagScroll", whose nodes are
        // added to it.
        flagLayer = add(hidden(make<Layer>()), Vec2{});
        return addTo(flagLayer, nineSlice("Common/searchBG.png", element.size), element);
    }
    if (element.is("Rect", "Scroll_Base")) {
        auto* ground = make<ColourLayer>(kFlagListColour, element.size);
        // The layout gives the centre, while this layer is placed by its corner, hence the step
        // back by half the size. A ground of 200 by 100 centred on (300, 400) is put at (200,
        // 350).
        return addTo(flagLayer, ground, element.position - element.size.centre());
    }
    return element.is("Rect", "flagScroll") ? addFlagList(element) : nullptr;
}

Node* ProfileEdit::buildTabPart(const ZLayer::LayoutData& element) {
    // The panels make no node to return; the element then leaves through the type check below.
    if (element.is("Rect", "taskPanel")) addPanels(element);
    if (element.type != "Tab") return nullptr;
    // Tabs count from zero, and the offset turns that index into a type. Over the login screen the
    // first tab is therefore the avatars, and the layout's third tab would be type 3, one past the
    // last, so it gets no button.
    const int type = panelOffset() + Tabs::indexOf(element);
    if (type >= PROFILE_TYPE_COUNT) return nullptr;
    ZLayer::ZButton* button = add(tabs.makeButton(element, [this](int tab) { HD_OnTabSwitch(tab); }), element);
    button->setTitle(label(kTabTitles[type], kTabTitle));
    return button;
}

Node* ProfileEdit::addNameField(const ZLayer::LayoutData& element) {
    const FieldStyle style{.fontSize = element.size.height - 5, .maxLength = kLongestName};
    nameField = add(editBox(element.size, "Player Name", style), element);
    // The saved name is filled in before the handler is attached, so it cannot count as a change
    // by the player.
    nameField->setText(playerText(PlayerDetailVO::kName));
    nameField->setEvents({.changed = [this](const std::string&) { makeSaveBtnEnable(); }});
    return nameField;
}

Node* ProfileEdit::addSaveButton(const ZLayer::LayoutData& element) {
    if (isFromLogin) {
        // The button is enabled from the start, so a guest can go on without changing anything. It
        // moves to the centre because there is no cancel button beside it.
        saveButton = add(greenButton("Continue", &ProfileEdit::onSaveClicked, kButtonFontSize), element);
        saveButton->setPositionX(visibleCentre().x);
    } else {
        saveButton = add(greyButton("Save", &ProfileEdit::onSaveClicked, kButtonFontSize), element);
        // It stays disabled until makeSaveBtnEnable is called for the first change.
        saveButton->setEnabled(false);
    }
    return saveButton;
}

Node* ProfileEdit::addFlagList(const ZLayer::LayoutData& element) {
    // A country's number is its position in this list, so the count alone is enough to build all
    // rows.
    const int count = std::ssize(game().globalConfigVO->section("country_list")["CountryDetails"].asVector());
    const Size rowSize{element.size.width - kFlagRowMargin, kFlagRowHeight};
    ScrollView* list = addTo(flagLayer, scrollView(element.size, kFlagListBar), element);
    list->setInnerHeight(count * kFlagRowHeight);
    for (int country = 0; country < count; ++country) {
        // Heights count from the bottom, so the first country gets the largest y. With ten
        // countries the inner height is 550, which puts the centre of country 0 at 522.5 and that
        // of country 1 at 467.5.
        const Vec2 place{rowSize.width / 2, list->getInnerSize().height - (country + 0.5f) * kFlagRowHeight};
        addTo(list, countryRow(country, rowSize, handler(&ProfileEdit::onFlagClicked)), place);
    }
    return list;
}

void ProfileEdit::addPanels(const ZLayer::LayoutData& element) {
    // Over the login screen the loop starts at the avatars, which leaves the statistics entry
    // null. Panels are stored by type but given to the tabs by tab index, hence the subtraction.
    for (int type = panelOffset(); type < PROFILE_TYPE_COUNT; ++type) {
        panels[type] = add(make<ProfilePanel>(static_cast<ProfileType>(type), element.size), element);
        tabs.setPanel(type - panelOffset(), panels[type]);
    }
}

// Needs the save button to exist. Nothing in the editor disables it again, so going back to the
// earlier value still counts as a change.
void ProfileEdit::makeSaveBtnEnable() {
    const SpriteFrame green = pictures().frame("Common/btn_green.png");
    saveButton->setEnabled(true);
    // The one green picture serves all of the button's states, replacing the grey set it was made
    // with.
    saveButton->setFrames(green, green, green);
    saveButton->getTitle()->setOutline(kEnabledOutline.colour, kEnabledOutline.width);
}

// Only an avatar or a frame may be passed, since any type other than avatar is stored as a frame.
// Panels of both types exist in either mode, so the lookup below needs no null check.
void ProfileEdit::select(ProfileType type, int id) {
    int& selected = type == PROFILE_TYPE_AVATAR ? selectedAvatar : selectedFrame;
    // The exchange stores the new id and returns the old one. With 3 selected, choosing 3 again
    // changes nothing, while choosing 5 compares 3 with 5 and enables saving.
    if (std::exchange(selected, id) != id) makeSaveBtnEnable();
    panels[type]->markCell(id);
}

void ProfileEdit::updateLeaderboardStats() {
    // The statistics panel is absent over the login screen.
    if (ProfilePanel* statistics = panels[PROFILE_TYPE_INFO]) statistics->updateLeaderboardStats();
}

void ProfileEdit::leaveForInventory() {
    logPopupClick(kAnalyticsName);
    // A disabled save button means that nothing has changed, so the request to the server is
    // skipped.
    if (!saveButton->isEnabled()) return onpenInevntoryAfterSaveSuccessfully();
    // onProfileFetched reads this once the save is through, so it must be set before the save
    // starts.
    opensInventoryAfterSave = true;
    onSaveClicked(saveButton);
}

void ProfileEdit::onDropDownClicked(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    flagLayer->setVisible(!flagLayer->isVisible());
}

void ProfileEdit::onFlagClicked(ZLayer::ZButton* row) {
    logPopupClick(kAnalyticsName);
    // The row holds all that is needed: its tag is the index to save, and its title is the name to
    // show. Picking the present country again also enables saving.
    selectedCountry = row->getTag();
    flag->setFrame(flagFrame(selectedCountry));
    countryName->setText(row->getTitle()->getText());
    flagLayer->setVisible(false);
    makeSaveBtnEnable();
}

void ProfileEdit::onCancelClicked(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    close();
}

void ProfileEdit::onSaveClicked(ZLayer::ZButton*) {
    // The loader stays up across both requests. It is taken down by onProfileUpdated if the update
    // fails, and otherwise by onProfileFetched.
    showLoader(true);
    logPopupClick(kAnalyticsName);
    if (isFromLogin) game().logEvent("first_time_open", "profile_select", "ftue");
    // All four values are sent whichever of them changed. The name is cleaned up only here, so the
    // field goes on showing what was typed.
    const ValueMap choices{{PlayerDetailVO::kName, acceptedName(nameField->getText())},
                           {PlayerDetailVO::kImage, selectedAvatar},
                           {PlayerDetailVO::kInventorySelectedFrame, selectedFrame},
                           {PlayerDetailVO::kCountry, selectedCountry}};
    server().updateProfile(ZLayer::ZSerialisationUtil::getStringFromValueMap(choices),
                           whileAlive(this, &ProfileEdit::onProfileUpdated));
}

void ProfileEdit::onpenInevntoryAfterSaveSuccessfully() {
    // The selected tab decides which section opens: frames for the frames tab, and avatars for any
    // other, the statistics included.
    const bool wantsFrames = panelOffset() + tabs.selected() == PROFILE_TYPE_FRAME;
    showLoader(true);
    // The inventory clears the editor away. Closed first, it would let the lobby open a notice that went with it.
    openPopup<InventoryPopup>(wantsFrames ? INVENTORY_TYPE_FRAME : INVENTORY_TYPE_AVATAR);
}

void ProfileEdit::onProfileUpdated(ErrorCode code) {
    // A refused update leaves the editor open with the choices as they were, so the player can try
    // again.
    if (code != ERROR_CODE_OK) return showLoader(false);
    server().getProfile(whileAlive(this, &ProfileEdit::onProfileFetched));
}

void ProfileEdit::onProfileFetched(ErrorCode code) {
    showLoader(false);
    // The update has already gone through at this point; a failed fetch only keeps the editor
    // open.
    if (code != ERROR_CODE_OK) return;
    // Over the login screen the HUD is left alone.
    if (!isFromLogin) hud().refreshComponents();
    opensInventoryAfterSave ? onpenInevntoryAfterSaveSuccessfully() : close();
}

}  // namespace Tarlow
