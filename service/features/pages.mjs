// What is served in the clear: the configuration, the probe page, downloadable files and social pictures.
import { createHash } from "node:crypto";
import fs from "node:fs/promises";
import path from "node:path";

import { Refusal, check } from "../base/check.mjs";

const LARGEST_PICTURE = 1024;
const FILE_TYPES = { ".png": "image/png", ".jpg": "image/jpeg", ".zip": "application/zip" };

function configuration(service, heldVersion) {
  const document = { ...service.config, server_timestamp: service.now };
  // Sections can name this run's address, so they are always sent. The game loads its stored word list only when an
  // answer comes without one.
  if (heldVersion === String(document.conf_ver)) delete document.abusive_words;
  const sent = service.faults.spoiler?.reply("GET /config", undefined, document) ?? document;
  return JSON.stringify(sent).replaceAll("{service}", `https://${service.gameSettings.api_host}`);
}

async function readFile(folder, name) {
  const missing = new Refusal("not_found", {}, 404);
  if (!folder || name.split("/").includes("..")) throw missing;
  return fs.readFile(path.join(folder, name)).catch(() => Promise.reject(missing));
}

/** A silhouette in a colour of the id's own. */
async function portrait(id, width, height) {
  const hue = createHash("sha256").update(id).digest().readUInt16BE() % 360;
  const { Resvg } = await import("@resvg/resvg-js");
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 100 100"
      preserveAspectRatio="xMidYMid slice">
    <rect width="100" height="100" fill="hsl(${hue},60%,48%)"/>
    <g fill="hsl(${hue},80%,92%)"><circle cx="50" cy="40" r="19"/><ellipse cx="50" cy="96" rx="35" ry="32"/></g>
  </svg>`;
  return new Resvg(svg, { font: { loadSystemFonts: false } }).render().asPng();
}

export default function pages(service) {
  service.page("/", () => ({ type: "text/plain", body: "Tarlow's local game service\n" }));

  service.page(
    "/api/v2/json/get/TARLOW/:version/:deviceType",
    ({ query }) => ({ type: "application/json", body: configuration(service, query.conf_ver) }),
    { name: "/config" },
  );

  service.page("/files/*name", async ({ params: { name } }) => ({
    type: FILE_TYPES[path.extname(name)] ?? "application/octet-stream",
    body: await readFile(service.filesFolder, name),
  }));

  service.page("/:id/picture", async ({ params, query }) => {
    const [width, height] = [query.width, query.height].map((side) => check.int(Number(side), 1, LARGEST_PICTURE));
    return { type: "image/png", body: await portrait(params.id, width, height) };
  });
}
