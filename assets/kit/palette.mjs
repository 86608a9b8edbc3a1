export const palette = {
  night: "#090214",
  plum: "#1d0b3f",
  violet: "#33166b",
  purple: "#5429a8",
  orchid: "#8353e0",
  lilac: "#c9b3ff",
  gold: "#f3dc4e",
  amber: "#ffa525",
  bronze: "#a85a12",
  cream: "#fff6d8",
  felt: "#1c9a58",
  deepFelt: "#07502e",
  cardRed: "#c82126",
  cardBlack: "#292421",
};

/** The colours of anything plump and glossy, from its lit top to the lip under it. */
export const tones = {
  green: { light: "#8fe84a", base: "#35b02a", lip: "#136713" },
  red: { light: "#ff7f74", base: "#e0304a", lip: "#931b2f" },
  yellow: { light: "#ffe45c", base: "#ff9f1c", lip: "#a34a08" },
  grey: { light: "#bfbcc9", base: "#85818f", lip: "#454444" },
  violet: { light: "#a97bff", base: "#6a35d6", lip: "#37157f" },
  blue: { light: "#62c4ff", base: "#1f74e6", lip: "#11408f" },
  pink: { light: "#ff8fd0", base: "#dd3799", lip: "#86165c" },
  teal: { light: "#5fecd0", base: "#12a89d", lip: "#09605f" },
  white: { light: "#ffffff", base: "#e6e0f5", lip: "#9a90b8" },
  dark: { light: "#4a3580", base: "#2b1a58", lip: "#130830" },
};
