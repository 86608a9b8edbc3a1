// The frames that all card tables use.
import { art, at, emoji, iconButton, sheet, shadowed, texts, tones } from "../kit/index.mjs";

const tableButton = (icon) => iconButton(108, tones.violet, icon, { radius: 32 });

export default [
  sheet("GameplayScene/GameplayScene.plist", {
    btnTrophy: tableButton(emoji("trophy", 66)),
    btnMenu: tableButton("list-bold"),
    btnChat: tableButton("chat-circle-dots-fill"),
    btnSmiley: tableButton("smiley-fill"),
    star: art(68, 68, at(34, 31, emoji("star", 62), shadowed(2, 1))),
  }),

  texts({ CHAT: "चैट", EMOJI: "इमोजी" }),
];
