// node tools/tidy-units.mjs BUILD PATH...: joins the sources below the paths into a few translation units, writes
// them and their compilation database into BUILD/units, and prints their names.
// clang-tidy spends nearly all its time on the standard headers, so a unit costs little more than one source.
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";

/** What a source declares in its unnamed namespaces. The formatter starts each such declaration at the margin. */
function localNames(text) {
  const blocks = text.match(/^namespace \{$.*?^\} +\/\/ namespace$/gms) ?? [];
  const declarations = blocks.join("\n").matchAll(/^(?!namespace|using namespace)(?=\w).*?(\w+)(?:[([{;]| [={:])/gm);
  return [...new Set([...declarations].map(([, name]) => name))];
}

/** Many screens have a constant of one name, so a macro numbers them. Its other local names stay as they are. */
function prepare(file, number) {
  const text = readFileSync(file, "utf8");
  const names = localNames(text);
  const constants = names.filter((name) => /^k[A-Z]/.test(name) && !text.includes(`::${name}`));
  const lines = [
    // The headers come first, out of the macros' reach.
    ...(text.match(/^#include .*$/gm) ?? []),
    ...constants.map((name) => `#define ${name} ${name}_${number}`),
    `#include "${file}"`,
    ...constants.map((name) => `#undef ${name}`),
  ];
  return { lines, names: names.filter((name) => !constants.includes(name)) };
}

/** A source joins the first unit that has its options and none of its local names. */
function joinSources(commands) {
  const units = [];
  for (const [number, { file, command }] of commands.entries()) {
    const options = command.slice(0, command.indexOf(" -o "));
    const { lines, names } = prepare(file, number);
    let unit = units.find((unit) => unit.options === options && !names.some((name) => unit.names.includes(name)));
    if (!unit) units.push((unit = { options, lines: [], names: [] }));
    unit.lines.push(...lines);
    unit.names.push(...names);
  }
  return units;
}

const [build, ...paths] = process.argv.slice(2).map((path) => resolve(path));
const isAskedFor = ({ file }) => paths.some((path) => file === path || file.startsWith(`${path}/`));
const commands = JSON.parse(readFileSync(join(build, "compile_commands.json"), "utf8")).filter(isAskedFor);
if (commands.length === 0) throw new Error(`no sources below ${paths.join(", ")}`);

const directory = join(build, "units");
rmSync(directory, { recursive: true, force: true });
mkdirSync(directory);
const database = joinSources(commands).map(({ options, lines }, index) => {
  const file = join(directory, `unit${index}.cpp`);
  writeFileSync(file, lines.join("\n"));
  // Warnings are the compiler's job, and some of its options are unknown to clang.
  return { directory, file, command: `${options} -w -c ${file}` };
});
writeFileSync(join(directory, "compile_commands.json"), JSON.stringify(database));
for (const { file } of database) console.log(file);
