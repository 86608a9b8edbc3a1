// The jacks, queens and kings, from a package of cards drawn as React components.
import { readFileSync } from "node:fs";
import { packageFile } from "../../tools/assets/svg.mjs";
import { art, group } from "./draw.mjs";
import { palette } from "./palette.mjs";

const [W, H] = [164.8, 260.8];
const INKS = { "#44F": "#2c2a7a", red: palette.cardRed, "#FC4": "#f6bd38" };
const CASED_ATTRIBUTES = ["viewBox", "preserveAspectRatio"];

const attributeName = (name) =>
  CASED_ATTRIBUTES.includes(name)
    ? name
    : name.replace("xlinkHref", "href").replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);

function markup({ tag, props, children }) {
  const attributes = Object.entries(props).map(([name, value]) => ` ${attributeName(name)}="${INKS[value] ?? value}"`);
  return `<${tag}${attributes.join("")}>${children.map(markup).join("")}</${tag}>`;
}

/** The components ask nothing of React but `createElement`, so a plain tree can stand in for it. */
const source = readFileSync(packageFile("@letele/playing-cards/dist/index.esm.js"), "utf8");
const standIns = `
  const _extends = Object.assign;
  const React = { createElement: (tag, props, ...children) => ({ tag, props: props ?? {}, children: children.filter(Boolean) }) };`;
const deck = await import(`data:text/javascript,${encodeURIComponent(standIns + source.replace(/^import .*$/gm, ""))}`);

/** The two-headed figure alone, without the card, its indices and its pips. */
export function court(house, rank, w, h) {
  const { children } = deck["SHCD"[house] + "jqk"[rank - 9]]({});
  const figure = children.filter(({ tag, props }) => tag === "defs" || props.width === W);
  const transform = `translate(${w / 2} ${h / 2}) scale(${w / W} ${h / H})`;
  return art(w, h, group({ transform }, figure.map(markup)));
}
