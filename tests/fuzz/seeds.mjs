// seeds.mjs RESOURCES OUT: writes the inputs that fuzzing starts from, a folder for each decoder. They are the game's
// own resources, packed as the service packs them.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import xxtea from "xxtea-node";
import { zipOf } from "../../service/base/zip.mjs";

const KEY = Buffer.from("0123456789abcdef"); // As in Decoders.cpp.

const [resources, out] = process.argv.slice(2);
const read = (path) => readFileSync(join(resources, path));
const paths = Object.keys(JSON.parse(readFileSync(`${resources}.json`)));
const endingIn = (ending) => paths.filter((path) => path.endsWith(ending));

const sections = Object.values(JSON.parse(read("res/ConfigConstant")));
const payloads = sections.map((section) => JSON.stringify(section));
const enciphered = payloads.map((text) => Buffer.from(xxtea.encrypt(Buffer.from(text), KEY)).toString("base64"));
const skeletons = endingIn(".atlas.txt").map((atlas) => [atlas, atlas.replace(".atlas.txt", ".json")]);

const seeds = {
  packet: [
    '0{"sid":"a1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000}',
    '40{"sid":"b2"}',
    '44{"message":"refused"}',
    "2",
    ...payloads.map((text, id) => `42["${id}",${text}]`),
    ...enciphered.map((text, id) => `43${id}["${text}"]`),
  ],
  cipher: enciphered,
  json: [...payloads, ...endingIn(".json").map(read)],
  plist: endingIn(".plist").map(read),
  markup: [
    "Read our <a href='https://example.com/terms'><font color='#f3dc4e' size='36'><u>शर्तें</u></font></a>",
    "<font face='fonts/Baloo-Regular.ttf'>Asha &amp; Ravi<br/>won <img src='res/icon.png' width='40' height='40'/></font>",
  ],
  zip: skeletons.map((files) => zipOf(files.map((path) => [`gift/${basename(path)}`, read(path)]))),
  skeleton: skeletons.map((files) => Buffer.concat(files.map(read))),
};

for (const [decoder, inputs] of Object.entries(seeds)) {
  mkdirSync(join(out, decoder), { recursive: true });
  inputs.forEach((input, index) => writeFileSync(join(out, decoder, `seed-${index}`), input));
}
