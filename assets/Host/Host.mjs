// The desktop host's sheets and toasts: light and flat, unlike anything of the game's own.
import {
  art,
  at,
  box,
  circle,
  clippedTo,
  emoji,
  group,
  path,
  portrait,
  range,
  rect,
  shadowed,
  sheet,
  stroked,
  texts,
  tones,
} from "../kit/index.mjs";

const RADIUS = 36;
const [MARK_W, MARK_H] = [920, 64];

const rounded = (size, radius, fill) => art(size, size, box(size, size, 0, radius, fill));

const stripe = (x) => path(`M${x} ${MARK_H}l40 ${-MARK_H}h22l-40 ${MARK_H}z`, "#f0a91c");
const hazardMark = art(
  MARK_W,
  MARK_H,
  group(
    clippedTo(rect(0, 0, MARK_W, 3 * MARK_H, RADIUS, "#000")),
    rect(0, 0, MARK_W, MARK_H, 0, "#ffd04d"),
    range(4).flatMap((i) => [stripe(46 * i - 20), stripe(MARK_W - 42 - 46 * i)]),
  ),
);

const emblem = (name) => art(124, 124, circle(62, 62, 62, "#e3ecfd"), at(62, 62, emoji(name, 78)));

export default [
  sheet("Host/Host.plist", {
    card: rounded(120, RADIUS, "#fbfaff"),
    mark: hazardMark,
    button: rounded(72, 22, "#e8e7f2"),
    buttonPressed: rounded(72, 22, "#d2d0e4"),
    mainButton: rounded(72, 22, "#1f68dc"),
    mainButtonPressed: rounded(72, 22, "#174fa8"),
    bar: rounded(24, 8, "#fff"),
    toast: art(96, 96, box(96, 96, 6, 34, "#f4f2fbf5", { ...stroked("#b9b4cf", 2), ...shadowed(2, 2, "#00000060") })),
    // Square, since a banner lies along the screen's edge.
    banner: art(84, 84, box(84, 84, 1, 0, "#f4f2fb", stroked("#b9b4cf", 2))),
    signIn: emblem("key"),
    store: emblem("shopping-bags"),
    video: emblem("clapper-board"),
    advert: emblem("megaphone"),
    asha: portrait("woman-medium-skin-tone", tones.pink, 88),
    ravi: portrait("man-medium-skin-tone", tones.blue, 88),
    meera: portrait("woman-medium-skin-tone-curly-hair", tones.teal, 88),
  }),

  texts({
    "SANDBOX · nothing here is real": "सैंडबॉक्स · यहाँ कुछ भी असली नहीं है",
    "Choose who to be.": "चुनें कि आप कौन हैं।",
    "Google account": "Google खाता",
    "Facebook account": "Facebook खाता",
    "No money is charged.": "कोई पैसा नहीं लिया जाएगा।",
    "Buy it": "खरीदें",
    "Watch it": "देखें",
    "Skip it": "छोड़ें",
    "Close the ad": "विज्ञापन बंद करें",
    Fail: "विफल करें",
    "Rewarded video": "इनामी वीडियो",
    "Watch it to the end to earn the reward.": "इनाम पाने के लिए इसे पूरा देखें।",
    "The video is playing": "वीडियो चल रहा है",
    "Your reward comes when it ends.": "खत्म होने पर आपको इनाम मिलेगा।",
    Advertisement: "विज्ञापन",
    "A phone would show a full-screen ad here.": "फ़ोन पर यहाँ पूरी स्क्रीन का विज्ञापन दिखता।",
    "Sandbox banner": "सैंडबॉक्स बैनर",
    "Copied to the clipboard": "क्लिपबोर्ड पर कॉपी हो गया",
    "The file's path is on the clipboard": "फ़ाइल का पाथ क्लिपबोर्ड पर है",
    "The message and the picture's path are on the clipboard": "संदेश और तस्वीर का पाथ क्लिपबोर्ड पर हैं",
    "The store page cannot be opened": "स्टोर का पेज नहीं खुल सका",
  }),
];
