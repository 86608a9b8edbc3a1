import { gzipSync } from "node:zlib";

const [FILE_HEADER, DIRECTORY_ENTRY, DIRECTORY_END] = [0x04034b50, 0x02014b50, 0x06054b50];
const [FORMAT_VERSION, DEFLATED, EARLIEST_DATE] = [20, 8, 0x21];

const shorts = (...values) => Buffer.from(values.flatMap((value) => [value & 255, (value >>> 8) & 255]));
const longs = (...values) => shorts(...values.flatMap((value) => [value, value >>> 16]));

/** A zip archive of `[name, bytes]` entries. */
export function zipOf(entries) {
  const [files, directory] = [[], []];
  let offset = 0;
  for (const [name, bytes] of entries) {
    // Between its header and its length, a gzip stream has just what an entry needs: the packed bytes and their CRC.
    const stream = gzipSync(bytes);
    const [packed, crc, nameBytes] = [stream.subarray(10, -8), stream.subarray(-8, -4), Buffer.from(name)];
    const facts = [
      shorts(FORMAT_VERSION, 0, DEFLATED, 0, EARLIEST_DATE),
      crc,
      longs(packed.length, bytes.length),
      shorts(nameBytes.length, 0),
    ];
    directory.push(
      longs(DIRECTORY_ENTRY),
      shorts(FORMAT_VERSION),
      ...facts,
      shorts(0, 0, 0),
      longs(0, offset),
      nameBytes,
    );
    files.push(Buffer.concat([longs(FILE_HEADER), ...facts, nameBytes, packed]));
    offset += files.at(-1).length;
  }
  const listing = Buffer.concat(directory);
  const end = [
    longs(DIRECTORY_END),
    shorts(0, 0, entries.length, entries.length),
    longs(listing.length, offset),
    shorts(0),
  ];
  return Buffer.concat([...files, listing, ...end]);
}
