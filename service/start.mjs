import path from "node:path";

import { configuration } from "../assets/config/index.mjs";
import { loadCredentials } from "./base/credentials.mjs";
import { Random, Unguessable } from "./base/random.mjs";
import { Service } from "./base/service.mjs";
import { Store } from "./base/store.mjs";

/**
 * A listening service. `state`, `credentials` and `files` are folders. Ids, tokens and room codes come from the secure
 * source unless a test asks for them `replayable`, drawn from the seed.
 */
export async function startService({ clock, seed, replayable, state, credentials, files, port, heartbeat }) {
  const store = new Store(state);
  const service = new Service({
    config: structuredClone(configuration),
    credentials: loadCredentials(credentials ?? path.join(state, "credentials")),
    store,
    clock,
    random: new Random(seed),
    unguessable: new Unguessable(replayable ? `${seed}` : undefined),
    filesFolder: files,
  });
  await service.install();

  // A game that outlives the service finds its successor at the same address.
  const address = store.section("address", { port: 0 });
  await service.listen(port ?? address.port, heartbeat);
  address.port = service.port;
  store.save();
  return service;
}
