// The engine's description of a menu line as the page's menus take it:
// entries with a command run it, entries without text are separators.

export function menuEntriesOf(entries) {
  return entries.map((e) => (e.text === ''
    ? { separator: true }
    : { text: e.text, name: e.name, command: e.command, items: e.items ? menuEntriesOf(e.items) : null }));
}

// The entry that displays (named "view"), wherever it stands, or null.
export function displayEntry(entries) {
  for (const e of entries) {
    if (e.name === 'view' && e.command !== undefined) return e;
    const inner = e.items && displayEntry(e.items);
    if (inner) return inner;
  }
  return null;
}
