// build.mjs SOURCES OUT CACHE: turns the asset sources into the game's resources. Only what changed is made again.
import { mkdir, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { existsSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { Cache, digest } from "./cache.mjs";

async function sourcesIn(folder) {
  const entries = await readdir(folder, { withFileTypes: true });
  const found = entries.map((entry) => {
    if (entry.isDirectory()) return entry.name === "kit" ? [] : sourcesIn(join(folder, entry.name));
    return entry.name.endsWith(".mjs") ? [join(folder, entry.name)] : [];
  });
  return (await Promise.all(found)).flat().sort();
}

async function blaming(culprit, work) {
  try {
    return await work();
  } catch (error) {
    throw new Error(`${culprit}: ${error.message}`, { cause: error });
  }
}

/** The declarations of all sources by the path they make. Several sources may add to one sheet or text table. */
async function readDeclarations(root) {
  const byPath = new Map();
  for (const file of await sourcesIn(root)) {
    const source = relative(root, file);
    await blaming(source, async () => {
      const { default: declarations = [] } = await import(pathToFileURL(file));
      for (const declaration of declarations.flat(Infinity)) {
        const earlier = byPath.get(declaration.path);
        if (!earlier) byPath.set(declaration.path, { ...declaration, source });
        else if (earlier.merge) earlier.merge(declaration);
        else throw new Error(`${declaration.path} is also made by ${earlier.source}`);
      }
    });
  }
  return [...byPath.values()];
}

async function build(root, out, cache) {
  const manifestPath = `${out}.json`;
  const before = existsSync(manifestPath) ? JSON.parse(await readFile(manifestPath, "utf8")) : {};
  const after = {};
  await rm(manifestPath, { force: true });

  const buildOne = async (declaration) => {
    for (const [path, bytes] of Object.entries(await declaration.make(cache))) {
      const target = join(out, path);
      after[path] = digest(bytes);
      if (before[path] === after[path] && existsSync(target)) continue;
      await mkdir(dirname(target), { recursive: true });
      await writeFile(target, bytes);
    }
  };
  const declarations = await readDeclarations(root);
  await Promise.all(declarations.map((each) => blaming(`${each.source}: ${each.path}`, () => buildOne(each))));

  for (const path of Object.keys(before)) if (!after[path]) await rm(join(out, path), { force: true });
  await writeFile(manifestPath, JSON.stringify(after));
}

const [root, out, cache] = process.argv.slice(2).map((path) => resolve(path));
try {
  await build(root, out, await Cache.open(cache));
} catch (error) {
  console.error(`asset error in ${error.message}`);
  process.exit(1);
}
