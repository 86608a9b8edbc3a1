// The profile editor: the player on the left, and on the right the tabs with their panels.
import {
  art,
  at,
  bar,
  element,
  glow,
  glyph,
  layout,
  palette,
  rays,
  sheet,
  stack,
  texts,
  titleSpot,
  tones,
  well,
} from "../kit/index.mjs";

const [W, H] = [1660, 914];
/** The panel ends above the consent line that the login screen shows under the editor of a new guest. */
const BG_Y = 13;
const [PLAYER_X, PANEL_X] = [-535, 265];
export const PANEL = [1040, 590];
const FIELD = [450, 76];
const [NAME_Y, COUNTRY_Y] = [-128, -218];

const ofPlayer = (type, name, x, y, w, h) => element(type, name, PLAYER_X + x, y, w, h);
const tabs = [1, 2, 3].map((n) => element("Tab", `tab${n}`, PANEL_X + (n - 2) * 350, 360, 340, 82));

export default [
  layout("ProfileEdit", [
    element("Rect", "bg", 0, BG_Y, W, H),
    element("Bo", "Common/header", 0, titleSpot(H)[1] + BG_Y),
    element("Label", "header", 0, titleSpot(H)[1] + BG_Y),

    ofPlayer("SBo", "Common/Inner_Layer", 0, 60, 500, 680),
    ofPlayer("Bo", "halo", 0, 222),
    ofPlayer("Profile", "profileMask", 0, 222, 180, 180),
    ofPlayer("Rect", "crown", 0, 352, 96, 78),
    ofPlayer("Bo", "progressTrack", 40, 24),
    ofPlayer("Rect", "progressBar", 40, 24, 352, 28),
    ofPlayer("Label", "xpInfo", 44, 70, 320, 56),
    ofPlayer("Bo", "Common/star", -170, 40),
    ofPlayer("Label", "levelNum", -170, 35),
    ofPlayer("Label", "playerID", -105, -48, 220, 48),
    ofPlayer("Label", "playerIDValue", 115, -48, 200, 48),

    ofPlayer("SBo", "Common/searchBG", 0, NAME_Y, ...FIELD),
    ofPlayer("Bo", "pencil", 186, NAME_Y),
    ofPlayer("TextField", "playerName", -20, NAME_Y, 366, 46),
    ofPlayer("SBo", "Common/searchBG", 0, COUNTRY_Y, ...FIELD),
    ofPlayer("Rect", "country", -175, COUNTRY_Y),
    ofPlayer("Rect", "countryName", 14, COUNTRY_Y, 290, 33),
    ofPlayer("Button2", "Drop_Down", 0, COUNTRY_Y),

    tabs,
    element("Rect", "taskPanel", PANEL_X, 15, ...PANEL),
    element("Label", "disclaimer", 0, -303),
    element("Button2", "cancel", -190, -376, 320, 96),
    element("Button2", "save", 190, -376, 320, 96),

    ofPlayer("Rect", "flagLayer", 0, 106, 450, 560),
    ofPlayer("Rect", "Scroll_Base", 0, 106, 426, 536),
    ofPlayer("Rect", "flagScroll", 0, 106, 426, 536),
  ]),

  sheet("ProfileEdit/ProfileEdit.plist", {
    halo: stack(rays(350, palette.lilac), glow(330, palette.orchid)),
    progressTrack: well(364, 40, { radius: 20, fill: palette.night }),
    progressBar: bar(352, 28, tones.blue),
    pencil: glyph("pencil-simple-fill", 38, palette.gold),
    // As wide as the country's field, so that a tap anywhere on that opens the list.
    Drop_Down: art(...FIELD, at(411, 38, glyph("caret-down-fill", 40, palette.gold))),
  }),

  texts({
    PROFILE: "प्रोफ़ाइल",
    Info: "जानकारी",
    Avatar: "अवतार",
    Frames: "फ़्रेम",
    Save: "सहेजें",
    "Player ID:": "खिलाड़ी आईडी:",
    "Player Name": "खिलाड़ी का नाम",
    "* Your country name & flag will be shown to other player when you play online multiplayer":
      "* ऑनलाइन खेलते समय आपके देश का नाम और झंडा दूसरे खिलाड़ियों को दिखेगा",
  }),
];
