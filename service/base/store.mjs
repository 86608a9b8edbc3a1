import fs from "node:fs";
import path from "node:path";

/** Replaces a file that only its owner may read. A kill leaves the old text or the new, never a part. */
export function writePrivately(file, text) {
  fs.mkdirSync(path.dirname(file), { recursive: true, mode: 0o700 });
  const draft = `${file}.${process.pid}`;
  fs.writeFileSync(draft, text, { mode: 0o600 });
  fs.renameSync(draft, file);
}

/** All lasting state, as plain JSON in named sections. Without a folder it lives in memory only. */
export class Store {
  #file;
  #saved = "{}";
  #sections;

  constructor(folder) {
    this.#file = folder && path.join(folder, "state.json");
    if (this.#file && fs.existsSync(this.#file)) this.#saved = fs.readFileSync(this.#file, "utf8");
    this.#sections = JSON.parse(this.#saved);
  }

  section(name, initial = {}) {
    return (this.#sections[name] ??= initial);
  }

  save() {
    if (!this.#file) return;
    const text = JSON.stringify(this.#sections);
    if (text !== this.#saved) writePrivately(this.#file, text);
    this.#saved = text;
  }
}
