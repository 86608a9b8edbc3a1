import {
  art,
  at,
  glow,
  goldLeaf,
  image,
  lettering,
  palette,
  path,
  shadowed,
  stroked,
  texts,
  vertical,
} from "../kit/index.mjs";

const makersMark = art(
  760,
  620,
  at(380, 230, glow(460, palette.orchid)),
  path("M380 70L510 145V295L380 370L250 295V145Z", vertical(palette.purple, palette.plum), stroked(goldLeaf, 12)),
  path("M305 160H350L380 245L410 160H455L398 300H362Z", goldLeaf, shadowed()),
  lettering(386, 456, "VENNOR", 112, palette.cream, { letterSpacing: 12, ...shadowed() }),
  lettering(386, 536, "TECHNOLOGIES", 40, palette.lilac, { letterSpacing: 14 }),
);

export default [
  image("z_logo.png", makersMark),
  texts({
    "Initializing...": "शुरू हो रहा है...",
    "Our servers are under maintenance currently, you can try again in a while":
      "हमारे सर्वर पर अभी काम चल रहा है, कृपया थोड़ी देर बाद कोशिश करें",
  }),
];
