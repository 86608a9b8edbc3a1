// The picker over the table's emoji button: the emojis on the left, the quick messages on the right.
import { anchored, element, iconButton, layout, sheet, states, tones } from "../kit/index.mjs";

const [W, H] = [800, 480];
const [X, Y] = [-W / 2 - 40, H / 2 + 184];
const GRID_X = X - W / 2 + 166;

export default [
  layout(
    "EmojiPopup",
    anchored(
      "bottomRight",
      element("SBo", "Common/Base_Arrow", X, Y, W, H),
      element("SBo", "Common/Inner_Layer", GRID_X, Y, 283, 453),
      element("Rect", "scrollArea", GRID_X, Y, 255, 425),
      element("Rect", "emojiRect", 0, 0, 80, 80),
      element("Rect", "rowBase", X + 36, Y + 142, 215, 85),
      element("Button", "close", X + W / 2 - 14, Y + H / 2 - 14),
    ),
  ),

  sheet(
    "EmojiPopup/EmojiPopup.plist",
    states("close", iconButton(76, tones.red, "x-bold"), iconButton(76, tones.red, "x-bold", { opacity: 0.6 })),
  ),
];
