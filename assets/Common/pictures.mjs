// The pictures and glyphs that many screens show.
import {
  ace,
  art,
  at,
  badge,
  button,
  cash,
  coin,
  coinPile,
  crown,
  emoji,
  glow,
  glyph,
  image,
  lettering,
  logo,
  palette,
  panel,
  path,
  plumpStar,
  range,
  rect,
  ring,
  ribbon,
  shadowed,
  sheet,
  stack,
  stroked,
  tones,
  vertical,
} from "../kit/index.mjs";

const numbered = (name, ids, draw) => Object.fromEntries(ids.map((id) => [`${name}${id}`, draw(id)]));
const onBadge = (size, tone, name, rim) => stack(badge(size, tone, rim), glyph(name, size * 0.58));

const spinner = art(
  72,
  72,
  range(10).map((i) =>
    rect(32, 3, 8, 19, 4, palette.gold, { opacity: 0.15 + i * 0.094, transform: `rotate(${i * 36} 36 36)` }),
  ),
);

const video = art(
  64,
  64,
  rect(3, 10, 58, 44, 11, vertical("#ffffff", "#e6e0f5"), stroked(palette.violet, 3)),
  range(6).map((i) => rect(i % 2 ? 50 : 8, 18 + (i >> 1) * 11, 6, 6, 1.5, palette.violet)),
  path("M26 24L40 32L26 40Z", palette.purple, stroked(palette.purple, 4)),
);

const accountGlyph = (size) => stack(badge(size, tones.white), glyph("user-circle-fill", size * 0.84, tones.blue.base));

const signInButton = art(
  420,
  110,
  button(420, 110, tones.blue).svg,
  at(62, 49, accountGlyph(64)),
  lettering(240, 49, "Google", 52, "#fff", stroked(tones.blue.lip, 6)),
);

const appIcon = art(
  256,
  256,
  at(128, 128, panel(248, 248, { radius: 58, border: 8, fill: vertical(palette.orchid, palette.violet) })),
  at(98, 140, ace(1, 108), { rotate: -16, ...shadowed() }),
  at(154, 142, ace(0, 112), { rotate: 12, ...shadowed() }),
  at(168, 54, crown(3, 84), { rotate: 12 }),
);

export default [
  sheet("Common/Common.plist", {
    Coins: coin(72),
    coin: coin(72),
    cash: cash(110),
    coinStack1: coin(72),
    ...numbered("coinStack", range(5, 2), (level) => coinPile(level, 150)),
    ...numbered("crown_", range(6, 1), (id) => crown(id, 400)),
    logo: logo(900),
    Ribbon: ribbon(720, 136, { light: "#d92c48", base: "#a3132f", lip: "#5e0a1c" }),
    star: plumpStar(110),
    Star_Base: plumpStar(110, { ...tones.dark, lip: palette.orchid }),
    hand: art(130, 150, at(65, 73, emoji("backhand-index-pointing-up-light-skin-tone", 134), shadowed(4, 3))),
    Hand_Glow: art(190, 270, at(84, 76, stack(glow(150), ring(70, 5, "#fff6d8c0")))),
    Update_Icon: stack(glow(220, palette.lilac), emoji("rocket", 170)),
    Timer: emoji("stopwatch", 48),
    Loading: spinner,
    Tick: onBadge(44, tones.green, "check-bold"),
    Exclaimation: onBadge(44, tones.red, "exclamation-mark-bold"),
    Drop_Down: glyph("caret-down-fill", 40, palette.gold),
    reward_video: video,
    Share: glyph("share-network-fill", 48),
    Whatsapp: glyph("chat-circle-dots-fill", 48),
    Google: accountGlyph(48),
    migrateGoogle: signInButton,
  }),
  image("res/icon.png", appIcon),
];
