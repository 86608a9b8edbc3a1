import xxtea from "xxtea-node";

import { parseObject } from "./values.mjs";

/** JSON to and from the wire: XXTEA under the traffic key, as Base64. */
export class Cipher {
  #key;

  constructor(key) {
    this.#key = Buffer.from(key).subarray(0, 16);
  }

  seal(value) {
    return xxtea.encryptToString(Buffer.from(JSON.stringify(value)), this.#key);
  }

  /** The text inside; undefined when it was not sealed with this key. */
  openText(wire) {
    const bytes = typeof wire === "string" && xxtea.decrypt(wire, this.#key);
    return bytes ? Buffer.from(bytes).toString() : undefined;
  }

  /** The object inside; undefined for anything else. */
  open(wire) {
    return parseObject(this.openText(wire));
  }
}
