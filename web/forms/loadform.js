// Reads a desktop form (forms/*.ui, Qt Designer's XML) into records: the
// window's title and place, its widgets with their geometry and texts, its
// menus and its tab order.

function childElements(node, tag) {
  return Array.from(node.children).filter((c) => c.tagName === tag);
}

function propertyOf(widget, name) {
  return childElements(widget, 'property').find((p) => p.getAttribute('name') === name);
}

function rectOf(property) {
  const v = (n) => Number(property.querySelector(n).textContent);
  return { x: v('x'), y: v('y'), width: v('width'), height: v('height') };
}

function stringOf(widget, name) {
  const p = propertyOf(widget, name);
  return p ? (p.querySelector('string, set, number, bool') || p).textContent : null;
}

// The widgets of a form, its frames' children in place of the frames.
function widgetsOf(top) {
  const widgets = [];
  const walk = (node) => {
    for (const w of childElements(node, 'widget')) {
      const cls = w.getAttribute('class');
      if (cls === 'QWidget' || cls === 'QMenuBar') { if (cls === 'QWidget') walk(w); continue; }
      if (cls === 'QMenu') continue;
      const geometry = propertyOf(w, 'geometry');
      widgets.push({
        cls, name: w.getAttribute('name'),
        rect: geometry ? rectOf(geometry) : null,
        text: stringOf(w, 'text'),
        tag: stringOf(w, 'tag') !== null ? Number(stringOf(w, 'tag')) : null,
        style: stringOf(w, 'styleSheet'),
        picture: stringOf(w, 'picture'),
        wrap: stringOf(w, 'wordWrap') === 'true',
        centred: (stringOf(w, 'alignment') || '').includes('AlignHCenter'),
      });
    }
  };
  walk(top);
  return widgets;
}

function menusOf(doc) {
  return Array.from(doc.querySelectorAll('widget[class="QMenuBar"] > addaction')).map((a) => {
    const name = a.getAttribute('name');
    const menu = doc.querySelector(`widget[class="QMenu"][name="${name}"]`);
    const actionText = (n) => stringOf(doc.querySelector(`action[name="${n}"]`), 'text');
    if (!menu) return { name, text: actionText(name), items: null };
    return {
      name, text: stringOf(menu, 'title'),
      items: childElements(menu, 'addaction').map((i) => {
        const n = i.getAttribute('name');
        return n === 'separator' ? { separator: true } : { name: n, text: actionText(n) };
      }),
    };
  });
}

export async function loadForm(file) {
  const response = await fetch('forms/' + file);
  if (!response.ok) throw new Error('forms/' + file + ': ' + response.status);
  const doc = new DOMParser().parseFromString(await response.text(), 'application/xml');
  const top = doc.querySelector('ui > widget');
  return {
    file,
    title: stringOf(top, 'windowTitle'),
    outer: rectOf(propertyOf(top, 'outerGeometry')),
    widgets: widgetsOf(top),
    menus: menusOf(doc),
    tabstops: Array.from(doc.querySelectorAll('tabstops > tabstop')).map((t) => t.textContent),
  };
}
