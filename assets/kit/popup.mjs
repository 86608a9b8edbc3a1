// Where the parts that all popups have sit on a panel of w × h around the screen's centre, to spread into `element`.
import { element } from "../../tools/assets/resources.mjs";

export const titleSpot = (h) => [0, h / 2 - 4];
export const closeSpot = (w, h) => [w / 2 - 22, h / 2 - 22];

/** The elements that most popups begin with: the panel `name`, the plaque, and the label "title" on it. */
export const panelWithTitle = (name, w, h) => [
  element("Rect", name, 0, 0, w, h),
  element("Bo", "Common/header", ...titleSpot(h)),
  element("Label", "title", ...titleSpot(h)),
];

/** Goes first in a popup that has a dealer where the lobby's stands, who would otherwise show as her ghost. */
export const dealerBackdrop = element("ScBo", "Common/spotlight", -666, -80, 860, 1640);

/** Raises a tall popup's elements clear of the banner at the bottom of the screen. */
export const aboveBanner = (elements) => elements.flat(Infinity).map((each) => ({ ...each, y: each.y + 30 }));
