// The dealer's joints and her movements: standing in the lobbies, and from the waist up behind the table.
import { art, group, range, resized, skeleton } from "../kit/index.mjs";
import * as figure from "./figure.mjs";

/** At the table she is this much smaller, and shows pictures drawn at that size, which stay smooth. */
const TABLE_SCALE = 0.5;
/** From the middle of the table's far rail, where she is placed, to the edge that she stands behind. */
const RAIL = 26;
const BREATH = 3;

const arm = (side) => ({
  [`${side}Side`]: { parent: "chest", pivot: [0, 0], scaleX: side === "left" ? 1 : -1 },
  [`${side}Shoulder`]: { parent: `${side}Side`, pivot: figure.SHOULDER },
  [`${side}Elbow`]: { parent: `${side}Shoulder`, pivot: figure.ELBOW },
  [`${side}Wrist`]: { parent: `${side}Elbow`, pivot: figure.WRIST },
});

const JOINTS = {
  root: { pivot: [0, 0] },
  hips: { parent: "root", pivot: [0, 0] },
  chest: { parent: "root", pivot: [0, 0] },
  neck: { parent: "chest", pivot: [0, -272] },
  locks: { parent: "neck", pivot: [0, -420] },
  forehead: { parent: "neck", pivot: [0, -390] },
  ...arm("left"),
  ...arm("right"),
};

/** Back to front: the joint that a slot hangs on, and its looks, of which the first is the usual one. */
const SLOTS = {
  backHair: ["locks", { backHair: figure.backHair }],
  torso: ["chest", { torso: figure.torso }],
  skirt: ["hips", { skirt: figure.skirt }],
  face: ["neck", { face: figure.face }],
  eyes: ["neck", figure.eyes],
  brows: ["forehead", { brows: figure.brows }],
  mouth: ["neck", figure.mouths],
  frontHair: ["neck", { frontHair: figure.frontHair }],
  rightUpperArm: ["rightShoulder", { upperArm: figure.upperArm }],
  rightForearm: ["rightElbow", { forearm: figure.forearm }],
  rightHand: ["rightWrist", figure.hands],
  leftUpperArm: ["leftShoulder", { upperArm: figure.upperArm }],
  leftForearm: ["leftElbow", { forearm: figure.forearm }],
  cards: ["leftWrist", { cards: figure.fanOfCards }],
  leftHand: ["leftWrist", figure.hands],
};

const mapValues = (object, change) =>
  Object.fromEntries(Object.entries(object).map(([key, value]) => [key, change(value, key)]));
const offsetFrom = (joint, [x, y]) => ({ parent: joint, x: x - JOINTS[joint].pivot[0], y: JOINTS[joint].pivot[1] - y });
const centreOf = ({ bounds: [left, top, right, bottom] }) => [(left + right) / 2, (top + bottom) / 2];
const cutOut = ({ bounds: [left, top, right, bottom], shapes }) =>
  art(right - left, bottom - top, group({ transform: `translate(${-left} ${-top})` }, shapes));
const small = (look) => `${look}Small`;

const parts = {
  ...mapValues(JOINTS, ({ parent, pivot, scaleX }) => ({ scaleX, ...(parent && offsetFrom(parent, pivot)) })),
  ...mapValues(SLOTS, ([joint, looks]) => ({
    ...offsetFrom(joint, centreOf(Object.values(looks)[0])),
    attachment: Object.keys(looks)[0],
  })),
};

const pictures = Object.fromEntries(
  Object.values(SLOTS)
    .flatMap(([, looks]) => Object.entries(mapValues(looks, cutOut)))
    .flatMap(([look, picture]) => [
      [look, picture],
      [small(look), resized(picture, picture.w * TABLE_SCALE)],
    ]),
);

// A stance gives the joints' angles. An arm's angles are positive away from her body.
const STANDING = {
  angles: {
    chest: 1,
    neck: -4,
    leftShoulder: 14,
    leftElbow: 146,
    leftWrist: 8,
    rightShoulder: 33,
    rightElbow: -76,
    rightWrist: 22,
  },
  looks: { leftHand: "holding" },
  hidden: [],
};
const AT_TABLE = {
  angles: { leftShoulder: 15, leftElbow: -38, leftWrist: -18, rightShoulder: 15, rightElbow: -38, rightWrist: -18 },
  looks: {},
  hidden: ["skirt", "cards"],
  isSmall: true,
};

/** A curve that leaves `rest`, passes the keys [time, value] and is back at the end. */
const excursion = (duration, rest, keys = []) => [[0, rest], ...keys, [duration, rest]].map((key) => [...key, "inOut"]);
const blink = (time) => [
  [time, "shut"],
  [time + 0.13, "open"],
];

/** Sets every joint and slot, so that any movement can follow any other. */
function movement(stance, duration, { turns = {}, looks = {}, brows = [] }) {
  const named = stance.isSmall ? small : (look) => look;
  const joints = mapValues(JOINTS, (_, joint) => ({
    rotation: excursion(duration, stance.angles[joint] ?? 0, turns[joint]),
  }));
  const slots = mapValues(SLOTS, (_, slot) => ({
    alpha: stance.hidden.includes(slot) ? 0 : 1,
    scale: stance.isSmall ? 1 / TABLE_SCALE : 1,
    attachment: [[0, stance.looks[slot] ?? parts[slot].attachment], ...(looks[slot] ?? [])].map(([time, look]) => [
      time,
      named(look),
    ]),
  }));
  joints.root = stance.isSmall ? { scale: TABLE_SCALE, y: RAIL } : { scale: 1, y: 0 };
  joints.chest.scaleY = excursion(duration, 1, [[duration / 2, 1.014]]);
  joints.forehead.y = excursion(duration, 0, brows);
  return { duration, ...joints, ...slots };
}

const held = (value, from = 0.6, to = 2.3) => [
  [from, value],
  [to, value],
];
const during = (look, usual, from = 0.4, to = 2.5) => [
  [from, look],
  [to, usual],
];
const swinging = (a, b) => range(6).map((i) => [0.6 + i * 0.34, i % 2 ? b : a]);
const beaming = { mouth: during("laugh", "smile") };

/** An arm's turns, from the keys of its three joints. */
const armTurns = (side, shoulder, elbow, wrist) => ({
  [`${side}Shoulder`]: shoulder,
  [`${side}Elbow`]: elbow,
  [`${side}Wrist`]: wrist,
});
const openArm = (side) => armTurns(side, held(22), held(88), held(-14));
const clappingArm = (side) => armTurns(side, held(3), swinging(-146, -160), held(-34));
const bothHandsSpread = { leftHand: during("spread", "resting"), rightHand: during("spread", "resting") };

const animations = {
  Idle_1: movement(STANDING, BREATH, {
    turns: {
      chest: [[1.5, -0.6]],
      neck: [[1.6, -1]],
      locks: [[1.8, -2]],
      hips: [[1.5, 0.5]],
      leftElbow: [[1.5, 150]],
      leftWrist: [[1.7, 14]],
    },
    looks: { eyes: blink(2.1) },
  }),
  Idle_2: movement(STANDING, BREATH, {
    turns: { neck: held(6), locks: held(-4, 0.8), leftElbow: swinging(138, 150), leftWrist: swinging(-6, 18) },
    looks: { ...beaming, eyes: during("wink", "open", 1.1, 1.7) },
    brows: held(3),
  }),
  Idle_Main: movement(AT_TABLE, BREATH, {
    turns: {
      neck: [
        [0.9, 1.8],
        [2.2, -1.4],
      ],
      locks: [
        [1.1, -1.2],
        [2.4, 1],
      ],
      leftWrist: [[1.5, -13]],
      rightWrist: [[1.7, -22]],
    },
    looks: { eyes: blink(1.9) },
  }),
  // She looks from player to player.
  Idle_Option_1: movement(AT_TABLE, BREATH, {
    turns: { neck: [...held(-7, 0.5, 1.1), ...held(7, 1.8, 2.4)] },
    looks: {
      eyes: [
        [0.2, "left"],
        [1.3, "shut"],
        [1.43, "right"],
        [2.6, "open"],
      ],
    },
  }),
  // She smooths her hair.
  Idle_Option_2: movement(AT_TABLE, BREATH, {
    turns: {
      neck: held(7),
      locks: swinging(-3, 0),
      ...armTurns("right", held(62, 0.8), held(152, 0.8), swinging(4, 26)),
    },
    looks: { eyes: during("shut", "open", 0.9, 1.9) },
  }),
  // She drums on the rail.
  Idle_Option_3: movement(AT_TABLE, BREATH, {
    turns: { neck: held(-5), leftWrist: swinging(-4, -24), leftElbow: swinging(-42, -38) },
    looks: { eyes: during("left", "open") },
    brows: held(4),
  }),
  // A wave.
  Welcome_1: movement(AT_TABLE, BREATH, {
    turns: { neck: held(5), ...armTurns("right", held(30), swinging(118, 142), swinging(-8, 12)) },
    looks: { ...beaming, rightHand: during("spread", "resting"), eyes: blink(1.5) },
    brows: held(4),
  }),
  // Open arms.
  Welcome_2: movement(AT_TABLE, BREATH, {
    turns: { neck: held(-5), ...openArm("left"), ...openArm("right") },
    looks: { ...beaming, ...bothHandsSpread, eyes: blink(1.2) },
    brows: held(4),
  }),
  // Applause.
  Welcome_3: movement(AT_TABLE, BREATH, {
    turns: { neck: swinging(3, -2), ...clappingArm("left"), ...clappingArm("right") },
    looks: { ...beaming, eyes: during("shut", "open", 1, 1.6) },
    brows: held(4),
  }),
};

export default [skeleton("res/spine/dealer/Dealer", { parts, skins: { default: pictures }, animations })];
