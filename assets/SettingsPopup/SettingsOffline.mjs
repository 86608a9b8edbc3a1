import { closeSpot, element, layout, sheet, states, switchFaces, texts, titleSpot } from "../kit/index.mjs";

const [W, H] = [860, 440];
export const SWITCH_SIZE = 150;

const captionedSwitch = (x, name, caption) => [
  element("Button", `SettingsPopup/${name}`, x, 2),
  element("Label", caption, x, -112),
];

export default [
  layout("SettingsPopup/SettingsOffline", [
    element("Rect", "bg", 0, 0, W, H),
    element("SBo", "Common/Inner_Layer", 0, -24, W - 110, 290),
    element("Bo", "Common/header", ...titleSpot(H)),
    element("Label", "title", ...titleSpot(H)),
    element("Button2", "Common/btn_close", ...closeSpot(W, H)),
    captionedSwitch(-235, "btn_bgm", "music"),
    captionedSwitch(0, "btn_sfx", "sound"),
    captionedSwitch(235, "btn_vibrate", "vibrate"),
  ]),

  sheet("SettingsPopup/SettingsPopup.plist", {
    ...states("btn_bgm", ...switchFaces(SWITCH_SIZE, "music-notes-fill", "music-notes-fill")),
    ...states("btn_sfx", ...switchFaces(SWITCH_SIZE, "speaker-high-fill", "speaker-slash-fill")),
    ...states("btn_vibrate", ...switchFaces(SWITCH_SIZE, "vibrate-fill", "vibrate-fill")),
  }),

  texts({ SETTINGS: "सेटिंग्स", Music: "संगीत", Sound: "आवाज़", Vibrations: "वाइब्रेशन" }),
];
