// The reader of a measurement packed in a ZIP archive (phyphox's export),
// bundled on its own and fetched the first time a student opens one: the
// engine lists what it needs through entries() and unpack(index).
import { unzipSync } from 'fflate';

export function archiveReader(bytes) {
  return {
    // [{name, size}] in the archive's order, the sizes as it states them
    // unpacked; null for an archive that cannot be read.
    entries() {
      const list = [];
      try {
        unzipSync(bytes, { filter: (f) => { list.push({ name: f.name, size: f.originalSize }); return false; } });
      } catch {
        return null;
      }
      return list;
    },
    // The entry's bytes, or null when it cannot be unpacked.
    unpack(index) {
      let k = -1;
      try {
        const files = unzipSync(bytes, { filter: () => ++k === index });
        return Object.values(files)[0] ?? null;
      } catch {
        return null;
      }
    },
  };
}
