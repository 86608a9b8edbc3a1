// Everything a source needs: what it can declare, and what its art is made of.
export * from "../../tools/assets/particles.mjs";
export * from "../../tools/assets/resources.mjs";
export * from "../../tools/assets/skeleton.mjs";
export * from "../../tools/assets/sound.mjs";
export { define, packageFile } from "../../tools/assets/svg.mjs";
export * from "./components.mjs";
export * from "./draw.mjs";
export * from "./icons.mjs";
export * from "./palette.mjs";
export * from "./popup.mjs";
export * from "./avatars.mjs";
export * from "./decks.mjs";
export * from "./logo.mjs";
export * from "./treasure.mjs";
export * from "./phrases.mjs";
