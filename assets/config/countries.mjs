// An account stores its country's position, so new ones go at the end. The first is a new player's.
const CODES = `in np bd pk lk bt af ar au at bh be br ca cl cn co dk eg et fi fr de gh gr id ir iq ie il it jp jo ke kw my
  mv mu mx ma mm nl nz ng no om ph pl pt qa ro ru sa sg za kr es se ch tz th tr ug ua ae gb us vn`;

const nameIn = (language, code) => new Intl.DisplayNames(language, { type: "region" }).of(code.toUpperCase());

export const countries = CODES.split(/\s+/).map((code) => ({ code, name: nameIn("en", code) }));
export const countryTexts = Object.fromEntries(countries.map(({ code, name }) => [name, nameIn("hi", code)]));
