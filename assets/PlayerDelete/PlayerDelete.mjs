import { closeSpot, element, layout, texts, titleSpot } from "../kit/index.mjs";

const [W, H] = [1320, 740];
const TEXT = { x: 95, w: 900 };

export default [
  layout("PlayerDelete", [
    element("Rect", "bg", 0, 0, W, H),
    element("Rect", "Common/header", ...titleSpot(H)),
    element("Label", "title", ...titleSpot(H)),
    element("Button2", "Common/btn_close", ...closeSpot(W, H)),
    element("Label", "msg", 0, 250, W - 200, 70),
    element("Rect", "Common/Inner_Layer", 0, 15, W - 110, 370),
    element("Rect", "Common/coinStack6", -490, 15),
    element("Label", "body1", TEXT.x, 55, TEXT.w, 320),
    element("Label", "msg2", TEXT.x + 94, -16, 280, 70),
    element("Label", "body2", TEXT.x, -70, TEXT.w, 180),
    element("Button2", "btn_red", -210, -262, 350, 108),
    element("Button2", "btn_green", 210, -262, 350, 108),
  ]),

  texts({
    "Account Deletion": "खाता हटाना",
    "Are you sure you want to delete your account?": "क्या आप वाकई अपना खाता हटाना चाहते हैं?",
    "\nYou can cancel the deletion process within 30 days.\nAfter 30 days, your account and all your progress and data will be permanently deleted, and you won't be able to retrieve your account.":
      "\nआप 30 दिनों के भीतर खाता हटाने की प्रक्रिया रद्द कर सकते हैं।\n30 दिनों के बाद आपका खाता, सारी प्रगति और डेटा हमेशा के लिए हट जाएँगे, और आप खाता वापस नहीं पा सकेंगे।",
    Delete: "हटाएँ",

    "Requested For Deletion": "खाता हटाने का अनुरोध",
    "Account deletion is currently underway.": "खाता हटाने की प्रक्रिया जारी है।",
    "It may take up to 30 days from the initiation of the deletion process to delete all game data. During this process, your account is blocked and you won't be able to play Tarlow on this account.\n\n":
      "गेम का सारा डेटा हटने में प्रक्रिया शुरू होने से 30 दिन तक लग सकते हैं। इस दौरान आपका खाता बंद रहेगा और आप इस खाते से टारलो नहीं खेल सकेंगे।\n\n",
    "Note:": "नोट:",
    "\nAny progress or purchases made on this account will be lost unless the deletion request is revoked within 30 days.":
      "\nअगर 30 दिनों के भीतर अनुरोध वापस नहीं लिया गया, तो इस खाते की सारी प्रगति और खरीदारी खो जाएगी।",
    "Revoke Request": "अनुरोध वापस लें",
    "Account had been deleted": "खाता हटाया जा चुका है",

    "Welcome Back": "फिर से स्वागत है",
    "Account Deletion Revoked": "खाता हटाना रद्द हुआ",
    'The account deletion process has been stopped. Enjoy playing "Tarlow."':
      'खाता हटाने की प्रक्रिया रोक दी गई है।\n"टारलो" खेलने का आनंद लें।',
  }),
];
