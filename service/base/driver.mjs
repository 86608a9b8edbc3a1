import { check, need } from "./check.mjs";
import { parseObject, patch } from "./values.mjs";

function addCommands(service) {
  const { accounts, clock, faults, sockets } = service;
  const commands = {
    step: ({ ms, to = clock.now + ms }) => clock.advanceTo(check.int(Math.floor(to), 0, Infinity)),
    seed: ({ seed }) => service.random.seed(seed),
    fault: (fault) => faults.add(fault),
    clearFaults: () => faults.clear(),
    heard: () => faults.heard.splice(0),
    push({ account, event, data, raw }) {
      if (raw === undefined) sockets.push(account, event, data);
      else sockets.pushRaw(account, event, raw);
    },
    ping: () => sockets.sendPacket("ping"),
    packet: ({ text }) => sockets.sendPacket("message", text),
    cut: ({ account }) => sockets.cut(account),
    silence: ({ account, after }) => sockets.silence(account, after),
    isSilent: ({ account }) => sockets.isSilent(account),
    down({ down = true }) {
      faults.down = down;
      if (down) service.dropConnections();
    },
    account: (command) => patch(command.account, command.patch),
    profile: ({ account }) => accounts.profile(account),
    revokeTokens: ({ account }) => void (account.tokens = []),
    config: (command) => patch(service.config, command.patch),
  };
  for (const [name, handler] of Object.entries(commands)) service.command(name, handler);
}

/** Puts a service with a virtual clock into a test's hands. Returns what answers one line of commands. */
export function drive(service) {
  addCommands(service);
  service.faults.heard = [];
  let latest;
  service.on("loggedIn", ({ account }) => (latest = account));
  service.on("connected", ({ account }) => (latest ??= account));

  const run = (line) => {
    const command = need(parseObject(line), "not a JSON object");
    const handler = need(service.commands.get(command.do), `no command "${command.do}"`);
    const findAccount = () => need(command.user ? service.accounts.byId(command.user) : latest, "no such account");
    return handler(Object.defineProperty(command, "account", { get: findAccount }));
  };
  return (line) => {
    let outcome = { ok: true };
    // A test asks for the status all the time, and that leaves nothing to save.
    if (parseObject(line)?.do !== "status") {
      service.perform(
        () => run(line),
        (result) => (outcome = { ok: true, result }),
        (refusal) => (outcome = { ok: false, error: refusal.message }),
      );
    }
    const { clock, faults, sockets } = service;
    const traffic = { held: faults.held, sockets: sockets.counts };
    return JSON.stringify({ ...outcome, now: clock.now, nextTimer: clock.nextTimer, ...traffic });
  };
}
