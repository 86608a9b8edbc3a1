import { execFileSync } from "node:child_process";
import { randomInt } from "node:crypto";
import fs from "node:fs";
import path from "node:path";

import { range } from "./values.mjs";

export const HOST = "127.0.0.1";

const KEY_LENGTH = 20;
const KEY_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

function makeCertificate(folder, name, subject, extensions, signing = []) {
  const key = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-noenc", "-keyout", `${name}.key`];
  const certificate = ["-x509", "-days", "7300", "-subj", `/CN=${subject}`, "-out", `${name}.pem`];
  const added = extensions.flatMap((extension) => ["-addext", extension]);
  execFileSync("openssl", ["req", "-config", "/dev/null", ...key, ...certificate, ...added, ...signing], {
    cwd: folder,
    stdio: "pipe",
  });
}

/** Made aside and moved into place, so that services which start together agree on one set. */
function makeCredentials(folder) {
  fs.mkdirSync(path.dirname(folder), { recursive: true, mode: 0o700 });
  const draft = fs.mkdtempSync(`${folder}-`);
  try {
    makeCertificate(draft, "ca", "Tarlow local authority", [
      "basicConstraints=critical,CA:TRUE",
      "keyUsage=keyCertSign",
    ]);
    const server = [`subjectAltName=IP:${HOST}`, "extendedKeyUsage=serverAuth"];
    makeCertificate(draft, "server", "Tarlow local service", server, ["-CA", "ca.pem", "-CAkey", "ca.key"]);
    // The authority never signs anything else.
    fs.rmSync(path.join(draft, "ca.key"));

    const trafficKey = range(KEY_LENGTH).map(() => KEY_CHARACTERS[randomInt(KEY_CHARACTERS.length)]);
    fs.writeFileSync(path.join(draft, "traffic.key"), trafficKey.join(""));
    for (const file of fs.readdirSync(draft)) fs.chmodSync(path.join(draft, file), 0o600);
    fs.renameSync(draft, folder);
  } catch (error) {
    fs.rmSync(draft, { recursive: true, force: true });
    if (error.code !== "ENOTEMPTY") throw error;
  }
}

/** The certificate and the keys kept in the folder; the first call makes them. */
export function loadCredentials(folder) {
  const file = (name) => path.resolve(folder, name);
  if (!fs.existsSync(file("traffic.key"))) makeCredentials(path.resolve(folder));
  return {
    caFile: file("ca.pem"),
    tls: { cert: fs.readFileSync(file("server.pem")), key: fs.readFileSync(file("server.key")) },
    trafficKey: fs.readFileSync(file("traffic.key"), "utf8"),
  };
}

/** What the game needs in its settings file to reach the service on that port. */
export function gameSettings({ caFile, trafficKey }, port) {
  const host = `${HOST}:${port}`;
  return { api_host: host, config_host: host, picture_host: host, ca_file: caFile, encrypt_key: trafficKey };
}
