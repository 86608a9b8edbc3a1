import { anchored, element, layout, sheet, texts } from "../kit/index.mjs";
import { settingsButton } from "../Hud/Hud.mjs";
import { backdrop, featureButtons, logo, playStrip } from "./lounge.mjs";

/** The lobby slides its strip this far when it opens. */
const OPENING_SLIDE = 400;

export default [
  layout("MainLobby/OfflineLobby", [
    backdrop,
    logo(350, 240),
    playStrip(OPENING_SLIDE),
    featureButtons,
    anchored(
      "topLeft",
      element("SBo", "Common/Inner_Layer", 150, -66, 230, 84),
      element("Bo", "Hud/indicatorOff", 78, -66),
      element("Label", "offlineText", 182, -66, 150, 60),
      element("Button2", "connect", 410, -68, 250, 96),
    ),
    anchored("topRight", element("Button2", "btnSettings", -84, -68)),
  ]),

  sheet("MainLobby/MainLobby.plist", { btnSettings: settingsButton }, "MainLobby/OfflineLobby"),

  texts({ Offline: "ऑफ़लाइन", Connect: "कनेक्ट करें" }),
];
