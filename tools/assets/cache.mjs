import { createHash, randomUUID } from "node:crypto";
import { existsSync } from "node:fs";
import { mkdir, readFile, rename, writeFile } from "node:fs/promises";
import { join } from "node:path";

export const digest = (bytes) => createHash("sha1").update(bytes).digest("hex");

/** Keeps what was slow to make, under the digest of all that went into it. */
export class Cache {
  static async open(folder) {
    await mkdir(folder, { recursive: true });
    return Object.assign(new Cache(), { folder });
  }

  /** The bytes that `make` gave for these inputs. Its own code counts as an input. */
  async remember(inputs, make) {
    const path = join(this.folder, digest(JSON.stringify([inputs, make.toString()])));
    if (existsSync(path)) return readFile(path);
    const bytes = await make();
    const draft = `${path}.${randomUUID()}`;
    await writeFile(draft, bytes);
    await rename(draft, path);
    return bytes;
  }
}
