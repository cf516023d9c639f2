// The page's one DOM helper: an element made with its class, text and
// attributes in one call, ids unique on the page, and a wait for a paint.

let lastId = 0;

export function uniqueId(stem) {
  return `${stem}-${++lastId}`;
}

// el('button', { className: 'ok', text: 'OK', type: 'button' }): className
// and text set as such, every other key as an attribute.
export function el(tag, { className, text, ...attributes } = {}, doc = document) {
  const e = doc.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
  return e;
}

// A task of its own for what follows, so that long work is several short ones.
export function nextTask() {
  return new Promise((done) => setTimeout(done));
}

// Resolves once the page has painted what was changed before the call (or
// soon, where no frame comes, as in a hidden tab).
export function nextPaint() {
  return new Promise((done) => {
    requestAnimationFrame(() => setTimeout(done));
    setTimeout(done, 1000);
  });
}
