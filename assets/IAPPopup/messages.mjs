// The outcome of a purchase, the missing-coins notice and the offer for a rematch.
import { closeSpot, element, layout, panelWithTitle, texts, titleSpot } from "../kit/index.mjs";
import { CELL } from "./parts.mjs";

const amount = (picture, size, label, x) => [
  element("Rect", picture, x - size[0] / 2 - 10, 4, ...size),
  element("Label", label, x + 110, 4, 200, 60),
];

const [W, H] = [1300, 800];

export default [
  layout("IAPMessage", [
    panelWithTitle("bg", 1000, 580),
    element("SBo", "Common/Inner_Layer", 0, 52, 890, 310),
    element("Label", "msg", 0, 52, 840, 280),
    element("Label", "msg1", 0, 140, 840, 110),
    amount("coinStack3", [165, 132], "coinsLabel", 30),
    amount("cash", [143, 104], "cashLabel", 50),
    amount("spCoins", [88, 88], "spCoinsLabel", -160),
    amount("spCash", [121, 88], "spCashLabel", 190),
    element("Button2", "ok", 0, -190, 320, 108),
  ]),

  layout("NeedMoreCoin", [
    element("Rect", "bg", 0, 0, W, H),
    element("Rect", "header", ...titleSpot(H)),
    element("Label", "title", ...titleSpot(H)),
    element("Label", "msg", 0, 268, W - 160, 110),
    element("Rect", "Common/coinStack6", -190, 146),
    element("Label", "missingCoin", 170, 140, 540, 70),
    element("Rect", "Common/Inner_Layer", 0, -146, W - 100, 420),
    element("Rect", "cellSize", (CELL.w - W) / 2, -146, CELL.w, CELL.h),
    element("Button2", "Common/btn_close", ...closeSpot(W, H)),
  ]),

  texts({
    Ok: "ठीक है",
    "Purchase success": "खरीद सफल रही",
    "Your transaction has been completed.": "आपका लेन-देन पूरा हो गया है।",
    "Duplicate Receipt": "दोहरी रसीद",
    "An duplicate receipt was detected.": "यह रसीद पहले इस्तेमाल हो चुकी है।",
    "Invalid Receipt": "अमान्य रसीद",
    "An invalid receipt was detected.": "यह रसीद मान्य नहीं है।",
    "OUT OF COINS": "सिक्के कम हैं",
    "OUT OF CASH": "कैश कम है",
    "More required": "और चाहिए",
    "Buy Now": "अभी खरीदें",
    "NEED MORE COINS?": "और सिक्के चाहिए?",
    " more needed": " और चाहिए",
    "You do not have enough coins to join this room again.\nPurchase a coin pack to continue Playing!":
      "इस रूम में फिर से खेलने के लिए आपके पास सिक्के कम हैं।\nखेलते रहने के लिए सिक्कों का पैक खरीदें!",
  }),
];
