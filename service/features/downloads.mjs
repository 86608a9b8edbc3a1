// Decks and gifts, for a game whose own resources are older than the service's. Pictures need no zip: see "/files".
import fs from "node:fs/promises";
import path from "node:path";

import { Refusal } from "../base/check.mjs";
import { zipOf } from "../base/zip.mjs";

const PLAIN_NAME = /^\w+$/;

export default function downloads(service) {
  const offer = (kind, leadingFolder, folderOf) =>
    service.page(`/downloads/${kind}/:name`, async ({ params: { name } }) => {
      const missing = new Refusal("not_found", {}, 404);
      if (!service.filesFolder || !PLAIN_NAME.test(name)) throw missing;
      const folder = path.join(service.filesFolder, folderOf(name));
      const files = await fs.readdir(folder).catch(() => Promise.reject(missing));
      const entries = files.map(async (file) => [
        `${leadingFolder}/${file}`,
        await fs.readFile(path.join(folder, file)),
      ]);
      return { type: "application/zip", body: zipOf(await Promise.all(entries)) };
    });

  offer("deck", "CardShuffle", (version) => `res/spine/CardShuffle_${version}`);
  offer("gift", "gift", (idAndVersion) => `res/Gifts/${idAndVersion}`);
}
