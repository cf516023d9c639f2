// The browser face of Talvin: the desktop's windows laid out from the same
// forms (forms/*.ui), in front of the same engine compiled to WebAssembly.
// The page only shows widgets, forwards the student's acts and paints text;
// the engine decides everything else.
'use strict';

// The case windows' menu line as the engine describes it: entries with a
// command run it, entries without text are separators.
function caseMenus(number) {
  const convert = (entries) => entries.map((e) => (e.text === ''
    ? { separator: true }
    : { text: e.text, name: e.name, command: e.command, items: e.items ? convert(e.items) : null }));
  return convert(JSON.parse(Talvin.caseMenusJson(number)));
}


// ---- forms -----------------------------------------------------------------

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

async function loadForm(file) {
  const response = await fetch('forms/' + file);
  if (!response.ok) throw new Error('forms/' + file + ': ' + response.status);
  const doc = new DOMParser().parseFromString(await response.text(), 'application/xml');
  const top = doc.querySelector('ui > widget');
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
  const menus = Array.from(doc.querySelectorAll('widget[class="QMenuBar"] > addaction')).map((a) => {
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
  return {
    file,
    title: stringOf(top, 'windowTitle'),
    outer: rectOf(propertyOf(top, 'outerGeometry')),
    widgets,
    menus,
    tabstops: Array.from(doc.querySelectorAll('tabstops > tabstop')).map((t) => t.textContent),
  };
}

// ---- message boxes ---------------------------------------------------------

// The boxes come one after another; what waits for them (the focus given back
// to a bad edit) runs once the last is closed.
const boxes = { queue: [], after: [] };

function showNextBox() {
  const dialog = document.getElementById('message');
  if (dialog.open) return;
  const next = boxes.queue.shift();
  if (!next) {
    const after = boxes.after.splice(0);
    after.forEach((f) => f());
    return;
  }
  dialog.querySelector('.title').textContent = next.caption;
  dialog.querySelector('.text').textContent = next.text;
  dialog.showModal();
  dialog.querySelector('.ok').focus();
}

function messageBox(caption, text) {
  boxes.queue.push({ caption, text });
  showNextBox();
}

function afterBoxes(f) {
  const dialog = document.getElementById('message');
  if (dialog.open || boxes.queue.length) boxes.after.push(f);
  else f();
}

function setUpBoxes() {
  const dialog = document.getElementById('message');
  dialog.querySelector('.ok').addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => setTimeout(showNextBox));
}

// ---- windows ---------------------------------------------------------------

let topZ = 10;

function makeWindow(form, { menus, onClose, closeByTab = true }) {
  const win = document.createElement('div');
  win.className = 'window';
  win.style.left = form.outer.x + 'px';
  win.style.top = form.outer.y + 'px';
  win.style.width = form.outer.width + 'px';
  win.style.height = form.outer.height + 'px';
  const caption = document.createElement('div');
  caption.className = 'caption';
  const title = document.createElement('span');
  title.className = 'title';
  title.id = uniqueId('caption');
  title.textContent = form.title;
  win.setAttribute('role', 'region');
  win.setAttribute('aria-labelledby', title.id);
  const close = document.createElement('button');
  close.className = 'close';
  close.type = 'button';
  close.tabIndex = closeByTab ? 0 : -1;
  close.textContent = '×';
  close.title = 'Закрыть';
  close.setAttribute('aria-label', 'Закрыть');
  close.addEventListener('mousedown', (e) => e.preventDefault());
  close.addEventListener('click', () => onClose(win));
  caption.append(title, close);
  win.appendChild(caption);
  if (menus) win.appendChild(menuBar(menus));
  const client = document.createElement('div');
  client.className = 'client';
  win.appendChild(client);
  if (form.file) fitClient(win, client, form.outer, Boolean(menus));
  win.addEventListener('pointerdown', () => raise(win), true);
  rememberFocus(win);
  dragBy(caption, win);
  document.getElementById('desk').appendChild(win);
  return { win, client };
}

function raise(win) {
  win.style.zIndex = ++topZ;
  document.querySelectorAll('.window.active').forEach((w) => w.classList.remove('active'));
  win.classList.add('active');
  showFront();
}

// A caption drags its window, with a mouse, a pen or a finger; on a narrow
// screen the windows stand one under another and stay where they are.
function dragBy(handle, win) {
  // Listening to the mouse too makes the caption a target of its own for the
  // browser's touch adjustment, which would give a finger on it to the menu line.
  handle.addEventListener('mousedown', (e) => e.preventDefault());
  handle.addEventListener('pointerdown', (e) => {
    if (e.button !== 0 || e.target.closest('.close') || document.body.classList.contains('narrow')) return;
    e.preventDefault();
    handle.setPointerCapture(e.pointerId);
    const start = { x: e.clientX, y: e.clientY, left: win.offsetLeft, top: win.offsetTop };
    const move = (m) => {
      win.style.left = start.left + m.clientX - start.x + 'px';
      win.style.top = Math.max(0, start.top + m.clientY - start.y) + 'px';
    };
    const up = () => {
      handle.removeEventListener('pointermove', move);
      handle.removeEventListener('pointerup', up);
      handle.removeEventListener('pointercancel', up);
    };
    handle.addEventListener('pointermove', move);
    handle.addEventListener('pointerup', up);
    handle.addEventListener('pointercancel', up);
  });
}

// A menu line. Menus never take the focus, so opening one is no exit of an edit.
function menuBar(menus) {
  const bar = document.createElement('div');
  bar.className = 'menubar';
  bar.setAttribute('role', 'menubar');
  bar.addEventListener('mousedown', (e) => e.preventDefault());
  for (const m of menus) {
    const title = document.createElement('div');
    title.className = 'menu';
    title.setAttribute('role', 'none');
    title.dataset.menu = m.text;
    const label = menuLabel(m.text, Boolean(m.items));
    label.tabIndex = bar.children.length ? -1 : 0;
    title.appendChild(label);
    if (m.items) title.appendChild(dropdown(m.items));
    title.addEventListener('click', (e) => {
      if (e.target.closest('.dropdown')) return;
      const open = title.classList.contains('open');
      closeMenus();
      if (!open && m.items) setOpen(title, true);
    });
    title.addEventListener('mouseenter', () => {
      if (bar.querySelector('.menu.open') && !title.classList.contains('open')) {
        closeMenus();
        if (m.items) setOpen(title, true);
      }
    });
    bar.appendChild(title);
  }
  return bar;
}

// The text of a menu title or of an entry with a submenu: the part that takes
// the keyboard focus, beside the list it opens.
function menuLabel(text, opens) {
  const label = document.createElement('span');
  label.className = 'label';
  label.setAttribute('role', 'menuitem');
  label.textContent = text;
  if (opens) {
    label.setAttribute('aria-haspopup', 'menu');
    label.setAttribute('aria-expanded', 'false');
  }
  return label;
}

function setOpen(entry, open) {
  entry.classList.toggle('open', open);
  const label = entry.querySelector(':scope > [aria-expanded]');
  if (label) label.setAttribute('aria-expanded', String(open));
}

function dropdown(items) {
  const list = document.createElement('div');
  list.className = 'dropdown';
  list.setAttribute('role', 'menu');
  for (const item of items) {
    const entry = document.createElement('div');
    if (item.separator) {
      entry.className = 'separator';
      entry.setAttribute('role', 'separator');
    } else {
      entry.className = 'item' + (item.items ? ' sub' : '');
      entry.dataset.item = item.text;
      if (item.items) {
        entry.setAttribute('role', 'none');
        const label = menuLabel(item.text, true);
        label.tabIndex = -1;
        entry.append(label, dropdown(item.items));
        entry.addEventListener('mouseenter', () => setOpen(entry, true));
        entry.addEventListener('mouseleave', () => setOpen(entry, false));
        // A tap or a click opens it too, where nothing hovers.
        entry.addEventListener('click', (e) => {
          if (e.target.closest('.dropdown') === list) setOpen(entry, true);
        });
      } else {
        entry.setAttribute('role', 'menuitem');
        entry.tabIndex = -1;
        entry.textContent = item.text;
        entry.addEventListener('click', (e) => {
          e.stopPropagation();
          closeMenus();
          item.run();
        });
      }
    }
    list.appendChild(entry);
  }
  return list;
}

// Closes every menu; a focus that sat in one goes back where it came from.
function closeMenus() {
  document.querySelectorAll('.menu.open, .item.open').forEach((m) => setOpen(m, false));
  const focusWasInMenu = document.activeElement && document.activeElement.closest('.menubar, .dropdown');
  document.querySelectorAll('.dropdown.popup').forEach((p) => p.remove());
  if (focusWasInMenu) focusBackFromMenus();
}

// The form's widgets in the client area, at their places.
function layOut(form, client) {
  const made = {};
  for (const w of form.widgets) {
    if (!w.rect) continue;
    let el;
    if (w.cls === 'QLineEdit') {
      el = document.createElement('input');
      el.type = 'text';
      el.value = w.text || '';
      el.dataset.tag = w.tag;
      el.spellcheck = false;
      el.autocomplete = 'off';
    } else if (w.cls === 'ImgGraphView') {
      el = document.createElement('canvas');
      el.className = 'graph';
      el.width = w.rect.width;
      el.height = w.rect.height;
    } else if (w.cls === 'QPushButton') {
      el = document.createElement('button');
      el.type = 'button';
      el.textContent = w.text;
    } else if (w.cls === 'TPaintBox') {
      // The phase portrait's caption: x with a dot above, of x.
      el = document.createElement('div');
      el.className = 'label';
      el.textContent = 'ẋ(x)';
    } else {
      el = document.createElement('div');
      el.className = 'label' + (w.wrap ? ' wrap' : '');
      if (w.picture) {
        const img = document.createElement('img');
        img.src = 'forms/' + w.picture;
        img.width = w.rect.width;
        img.height = w.rect.height;
        img.alt = '';
        el.appendChild(img);
      } else {
        el.textContent = w.text || '';
      }
      if (w.centred) el.style.textAlign = 'center';
      if (w.style) el.style.cssText += w.style;
    }
    el.dataset.name = w.name;
    el.id = uniqueId(w.name);
    el.style.left = w.rect.x + 'px';
    el.style.top = w.rect.y + 'px';
    el.style.width = w.rect.width + 'px';
    el.style.height = w.rect.height + 'px';
    client.appendChild(el);
    made[w.name] = el;
  }
  return made;
}

// A canvas of the view's size and place just above it, for what is drawn over
// the view and never into its picture (readout, time cursor, preview).
function layerOver(canvas, className) {
  const layer = document.createElement('canvas');
  layer.className = className;
  layer.width = canvas.width;
  layer.height = canvas.height;
  layer.style.cssText = canvas.style.cssText;
  canvas.after(layer);
  return layer;
}

// ---- case windows ----------------------------------------------------------

const CaseForms = ['Unit1.ui', 'Unit2.ui', 'Unit3.ui', 'Unit4.ui', 'Unit5.ui'];
const panels = {};

class CasePanel {
  constructor(number, form) {
    this.number = number;
    this.title = form.title;
    this.commands = Promise.resolve();
    const menus = caseMenus(number);
    const bind = (entries) => entries.forEach((e) => {
      if (e.command !== undefined) e.run = () => this.command(e.command, e.name === 'view');
      if (e.items) bind(e.items);
    });
    bind(menus);
    const { win, client } = makeWindow(form, { menus, onClose: closeWindow });
    win.dataset.case = number;
    this.win = win;
    this.widgets = layOut(form, client);
    this.captions = editCaptions(form, this.widgets);
    labelEdits(this.captions);
    this.edits = {};
    for (const el of Object.values(this.widgets))
      if (el.tagName === 'INPUT') this.edits[el.dataset.tag] = el;
    this.order = form.tabstops.map((n) => this.widgets[n]).filter(Boolean);
    win.firstFocus = this.order[0];
    this.views = Object.values(this.widgets).filter((el) => el.tagName === 'CANVAS');
    if (this.widgets.LabelWait) this.widgets.LabelWait.hidden = true;
    this.engine = new Talvin.WebCase(number, this.face());
    this.bindEdits();
    this.views.forEach((canvas, i) => this.bindView(canvas, i));
    this.refresh();
  }

  // The readout over a view (a crosshair and a tooltip, never in the picture)
  // and the view's menu on a right click.
  bindView(canvas, i) {
    const overlay = layerOver(canvas, 'overlay');
    const tip = document.createElement('div');
    tip.className = 'readout';
    tip.hidden = true;
    overlay.after(tip);
    const show = (r) => {
      const g = overlay.getContext('2d');
      g.clearRect(0, 0, overlay.width, overlay.height);
      tip.hidden = !r;
      if (!r) return;
      g.strokeStyle = '#808080';
      g.setLineDash([1, 1]);
      g.beginPath();
      g.moveTo(0, r.y + 0.5); g.lineTo(overlay.width, r.y + 0.5);
      g.moveTo(r.x + 0.5, 0); g.lineTo(r.x + 0.5, overlay.height);
      g.stroke();
      g.setLineDash([]);
      g.strokeStyle = r.colour;
      g.lineWidth = 1.5;
      g.beginPath();
      g.arc(r.x + 0.5, r.y + 0.5, 3.5, 0, 2 * Math.PI);
      g.stroke();
      tip.textContent = r.text;
      tip.style.left = overlay.offsetLeft + Math.min(r.x + 12, overlay.width - 40) + 'px';
      tip.style.top = overlay.offsetTop + Math.min(r.y + 12, overlay.height - 10) + 'px';
    };
    // The motion window's time cursor: a layer of its own over the view.
    const cursor = layerOver(canvas, 'overlay cursor');
    canvas.showCursor = (marks, colour) => {
      const g = cursor.getContext('2d');
      g.clearRect(0, 0, cursor.width, cursor.height);
      for (const m of marks) {
        g.beginPath();
        if (m.kind === 'line') {
          g.strokeStyle = 'rgba(96,96,96,0.8)';
          g.lineWidth = 1;
          g.moveTo(m.x + 0.5, 0);
          g.lineTo(m.x + 0.5, cursor.height);
          g.stroke();
        } else {
          g.arc(m.x + 0.5, m.y + 0.5, 5, 0, 2 * Math.PI);
          g.strokeStyle = '#ffffff';
          g.lineWidth = 4;
          g.stroke();
          g.strokeStyle = colour;
          g.lineWidth = 2;
          g.stroke();
        }
      }
    };
    // A press and drag across a time view moves the time cursor.
    const drag = (e) => {
      if (!this.motionWindow || this.motionWindow.win.hidden) return false;
      if (!this.engine.motionDrag(i, e.offsetX)) return false;
      this.motionWindow.show();
      return true;
    };
    canvas.addEventListener('pointerdown', (e) => {
      if (e.button === 0 && drag(e)) canvas.setPointerCapture(e.pointerId);
    });
    canvas.addEventListener('pointermove', (e) => { if (e.buttons & 1) drag(e); });
    canvas.readout = (x, y, steps) => show(this.engine.readout(i, x, y, steps));
    canvas.hideReadout = () => show(null);
    canvas.addEventListener('mousemove', (e) => { this.hovered = canvas; canvas.readout(e.offsetX, e.offsetY, 0); });
    canvas.addEventListener('mouseleave', () => { this.hovered = null; canvas.hideReadout(); });
    canvas.addEventListener('contextmenu', (e) => {
      e.preventDefault();
      canvas.hideReadout();
      viewMenu(this, i, e.clientX, e.clientY);
    });
    onLongPress(canvas, (x, y) => {
      canvas.hideReadout();
      viewMenu(this, i, x, y);
    });
  }

  // What the engine asks of its face.
  face() {
    return {
      // The edit that has this window's focus, also while another window
      // has the page's: the desktop keeps a focus per window.
      activeEdit: () => {
        const el = this.win.lastFocus;
        return el && el.tagName === 'INPUT' && this.win.contains(el)
          ? { tag: Number(el.dataset.tag), text: el.value } : null;
      },
      showBusy: (shown) => { if (this.widgets.LabelWait) this.widgets.LabelWait.hidden = !shown; },
      error: (text) => messageBox('Ошибка', text),
      fault: (text) => messageBox('Тальвин', text),
    };
  }

  // Leaving an edit for another control of this window is an exit; a menu,
  // another window or leaving the page is not.
  bindEdits() {
    for (const input of Object.values(this.edits)) {
      input.addEventListener('focusout', (e) => {
        const next = e.relatedTarget;
        if (!next || next === input || !this.win.contains(next) || next.closest('.menubar, .caption')) return;
        // After the focus has moved, as the desktop does.
        setTimeout(() => this.editExit(input));
      });
      input.addEventListener('keydown', (e) => {
        if (e.key !== 'Tab' || this.order.length < 2) return;
        // The tab order cycles within the window, as it does on the desktop.
        const i = this.order.indexOf(input);
        const next = this.order[(i + (e.shiftKey ? this.order.length - 1 : 1)) % this.order.length];
        e.preventDefault();
        next.focus();
        next.select();
      });
    }
  }

  editExit(input) {
    if (!this.engine.editExit(Number(input.dataset.tag), input.value))
      afterBoxes(() => input.focus());
    this.refresh();
  }

  // Commands run one after another, as the desktop's event loop runs them. A
  // display of case 5 can take seconds: its busy label is painted first.
  command(c, display = false) {
    const run = this.commands.then(async () => {
      const busy = display && this.widgets.LabelWait;
      if (busy) {
        busy.hidden = false;
        await nextPaint();
      }
      try {
        this.engine.run(c);
      } finally {
        if (busy) busy.hidden = true;
      }
      this.refresh();
    });
    this.commands = run.catch(() => {});
    return run;
  }

  // The engine's pictures on the canvases.
  refresh() {
    this.views.forEach((canvas) => canvas.hideReadout && canvas.hideReadout());
    if (this.journalWindow && !this.journalWindow.win.hidden) this.journalWindow.fill();
    if (this.motionWindow && !this.motionWindow.win.hidden) this.motionWindow.follow();
    this.views.forEach((canvas, i) => {
      const width = this.engine.viewWidth(i), height = this.engine.viewHeight(i);
      const pixels = this.engine.pixels(i);
      const image = new ImageData(width, height);
      const rgba = image.data;
      for (let p = 0; p < pixels.length; ++p) {
        const v = pixels[p];
        rgba[p * 4] = (v >>> 16) & 0xff;
        rgba[p * 4 + 1] = (v >>> 8) & 0xff;
        rgba[p * 4 + 2] = v & 0xff;
        rgba[p * 4 + 3] = 255;
      }
      canvas.getContext('2d').putImageData(image, 0, 0);
    });
  }

  show() {
    this.win.hidden = false;
    raise(this.win);
  }
}

const opening = {};

// Shows a case window, creating it the first time; a second choice while its
// form still loads waits for the same window.
async function openCase(number) {
  opening[number] ??= loadForm(CaseForms[number - 1]).then((form) => {
    panels[number] = new CasePanel(number, form);
    return panels[number];
  });
  const panel = await opening[number];
  panel.show();
  return panel;
}

// ---- the graph view's menu: the journal, pictures, data, the report ----------

function viewMenu(panel, view, x, y, { keyboard = false } = {}) {
  closeMenus();
  const popup = dropdown([
    { text: 'Журнал построений…', run: () => showJournal(panel) },
    { text: 'Движение…', run: () => showMotion(panel) },
    { text: 'Исследовать…', run: () => showExplore(panel) },
    { separator: true },
    { text: 'Копировать рисунок', run: () => copyPicture(panel, view) },
    { text: 'Сохранить рисунок…', items: [
      { text: 'PNG 1×', run: () => savePng(panel, view, 1) },
      { text: 'PNG 2×', run: () => savePng(panel, view, 2) },
      { text: 'PNG 4×', run: () => savePng(panel, view, 4) },
      { text: 'SVG', run: () => download(`${fileStem(panel)}.svg`, new Blob([panel.engine.svg(view)], { type: 'image/svg+xml' })) },
    ] },
    {
      text: 'Сохранить данные…',
      run: () => {
        // An empty text: the engine refused it in the page's box.
        const csv = panel.engine.csv(panel.title);
        if (csv) download(`${fileStem(panel)}.csv`, new Blob([csv], { type: 'text/csv;charset=utf-8' }));
      },
    },
    { text: 'Отчёт…', run: () => openReport(panel) },
  ]);
  popup.classList.add('popup');
  popup.setAttribute('aria-label', 'Меню графика');
  popup.dataset.case = panel.number;
  popup.dataset.view = view;
  popup.style.cssText = `display:block; position:fixed; left:${x}px; top:${y}px; z-index:100000`;
  popup.addEventListener('mousedown', (e) => e.preventDefault());
  document.getElementById('desk').appendChild(popup);
  keepOnScreen(popup);
  if (keyboard) focusMenuEntry(popup.querySelector('[role="menuitem"]'));
  const close = (e) => {
    if (popup.contains(e.target)) return;
    popup.remove();
    removeEventListener('mousedown', close, true);
  };
  addEventListener('mousedown', close, true);
}

function fileStem(panel) {
  return `talvin-case${panel.number}`;
}

function download(name, blob) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// The view's picture with every pixel repeated scale times each way: lines
// stay as crisp as on screen.
function enlarged(panel, view, scale) {
  const source = panel.views[view];
  const out = document.createElement('canvas');
  out.width = source.width * scale;
  out.height = source.height * scale;
  const g = out.getContext('2d');
  g.imageSmoothingEnabled = false;
  g.drawImage(source, 0, 0, out.width, out.height);
  return out;
}

function savePng(panel, view, scale) {
  enlarged(panel, view, scale).toBlob((blob) => download(`${fileStem(panel)}-${scale}x.png`, blob), 'image/png');
}

function copyPicture(panel, view) {
  enlarged(panel, view, 1).toBlob(async (blob) => {
    try {
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]);
    } catch {
      messageBox('Ошибка', 'Браузер не разрешил запись рисунка в буфер обмена.');
    }
  }, 'image/png');
}

// A run's rows under its heading, in the journal and the report alike: its
// quantities, a note under its quantity across the row, case 5's tuning.
function appendRunRows(table, run) {
  for (const row of run.rows) {
    const tr = table.insertRow();
    row.forEach((cell) => { tr.insertCell().textContent = cell; });
    if (row.length === 1) tr.cells[0].colSpan = 4;
  }
  if (run.tuning) {
    const t = table.insertRow().insertCell();
    t.colSpan = 4;
    t.textContent = run.tuning;
  }
}

function journalTable(panel, doc = document) {
  const table = doc.createElement('table');
  table.className = 'journal';
  const heads = Talvin.journalHeads();
  const runs = panel.engine.journal();
  if (!runs.length) {
    table.insertRow().insertCell().textContent = 'Построений нет';
    return table;
  }
  const head = table.createTHead().insertRow();
  heads.forEach((h) => { const th = doc.createElement('th'); th.textContent = h; head.appendChild(th); });
  for (const run of runs) {
    const title = table.insertRow().insertCell();
    title.colSpan = 4;
    title.className = 'run';
    const swatch = doc.createElement('span');
    swatch.className = 'swatch';
    swatch.style.background = run.colour;
    title.append(swatch, run.heading);
    appendRunRows(table, run);
  }
  return table;
}

function showJournal(panel) {
  if (!panel.journalWindow) {
    const outer = { x: panel.win.offsetLeft + panel.win.offsetWidth + 8, y: panel.win.offsetTop, width: 560, height: 300 };
    const { win, client } = makeWindow({ title: 'Журнал построений — ' + panel.title, outer },
      { onClose: closeWindow });
    win.dataset.journal = panel.number;
    client.classList.add('journal-client');
    // The table scrolls: the keyboard reaches it, and Escape closes the window.
    client.tabIndex = 0;
    client.setAttribute('role', 'group');
    client.setAttribute('aria-label', 'Таблица построений');
    win.firstFocus = client;
    win.addEventListener('keydown', (e) => { if (e.key === 'Escape') closeWindow(win); });
    panel.journalWindow = { win, fill: () => client.replaceChildren(journalTable(panel)) };
  }
  panel.journalWindow.fill();
  panel.journalWindow.win.hidden = false;
  raise(panel.journalWindow.win);
  // From the keyboard the table takes the focus, to scroll and to close it.
  if (lastInput === 'keyboard') focusWindow(panel.journalWindow.win);
}

// ---- the motion window: the engine's player and picture, painted here -------

// The keys of the player, as the engine numbers them.
function motionKeyOf(e) {
  if (e.key === ' ') return 0;
  if (e.key === 'ArrowLeft') return e.shiftKey ? 3 : 1;
  if (e.key === 'ArrowRight') return e.shiftKey ? 4 : 2;
  if (e.key === 'Home') return 5;
  if (e.key === 'End') return 6;
  return -1;
}

function showMotion(panel) {
  if (!panel.motionWindow) {
    const outer = placeBeside(panel, panel.exploreWindow, 300, 470);
    const close = (win) => {
      panel.engine.motionPause();
      panel.views.forEach((v) => v.showCursor([], ''));
      closeWindow(win);
    };
    const { win, client } = makeWindow({ title: 'Движение — ' + panel.title, outer }, { onClose: close });
    win.dataset.motion = panel.number;
    client.classList.add('motion-client');
    client.innerHTML = `
      <canvas class="stage" tabindex="0" aria-label="Движение груза"></canvas>
      <div class="motion-row"><input type="range" class="motion-slider" min="0" value="0" aria-label="Время">
        <span class="motion-time">t = 0.0</span></div>
      <div class="motion-row"><button type="button" class="motion-play" title="Пуск и пауза (пробел)">▶</button>
        <button type="button" class="motion-rewind" title="К началу, t = 0 (Home)" aria-label="К началу">|◀</button>
        <select class="motion-speed" aria-label="Скорость"></select>
        <select class="motion-runs" aria-label="Построение"></select></div>
      <div class="motion-row motion-sweep-row"><button type="button" class="motion-sweep" aria-pressed="false"
        title="Частота силы растёт от почти 0 до конца оси частот">Развёртка по ω</button>
        <select class="motion-rate" aria-label="Скорость развёртки"></select></div>
      <div class="motion-sweep-text" hidden></div>`;
    const stage = client.querySelector('.stage');
    const slider = client.querySelector('.motion-slider');
    const time = client.querySelector('.motion-time');
    const play = client.querySelector('.motion-play');
    const speed = client.querySelector('.motion-speed');
    const runs = client.querySelector('.motion-runs');
    const sweep = client.querySelector('.motion-sweep');
    const rate = client.querySelector('.motion-rate');
    const sweepText = client.querySelector('.motion-sweep-text');
    win.firstFocus = stage;
    let frameAt = null;
    const paint = () => {
      const info = panel.engine.motionInfo(false);
      if (!info) return;
      time.textContent = info.text;
      play.textContent = info.playing ? '❚❚' : '▶';
      slider.max = String(info.sliderMax);
      slider.value = String(info.sliderPos);
      speed.selectedIndex = info.speed;
      for (const el of [play, runs, client.querySelector('.motion-rewind')]) el.disabled = !info.hasRun;
      slider.disabled = !info.hasRun || info.sweeping;
      client.querySelector('.motion-sweep-row').hidden = panel.number < 3;
      sweep.disabled = !info.canSweep;
      sweep.setAttribute('aria-pressed', String(info.sweeping));
      sweep.classList.toggle('pressed', info.sweeping);
      sweepText.hidden = !info.sweeping;
      sweepText.textContent = info.sweepText;
      win.dataset.omega = String(info.omega);
      const ratio = window.devicePixelRatio || 1;
      const w = stage.clientWidth, h = stage.clientHeight;
      if (stage.width !== Math.round(w * ratio) || stage.height !== Math.round(h * ratio)) {
        stage.width = Math.round(w * ratio);
        stage.height = Math.round(h * ratio);
      }
      const g = stage.getContext('2d');
      g.setTransform(ratio, 0, 0, ratio, 0, 0);
      g.fillStyle = '#ffffe0';
      g.fillRect(0, 0, w, h);
      paintScene(g, JSON.parse(panel.engine.motionFrame()), w, h);
      panel.views.forEach((v, i) => v.showCursor(panel.engine.motionMarks(i), info.colour));
      win.dataset.t = String(info.t);
      win.dataset.playing = info.playing ? '1' : '';
      if (info.playing && frameAt === null) {
        frameAt = performance.now();
        requestAnimationFrame(tick);
      }
    };
    // Model time follows the real time elapsed, so a dropped frame never slows it.
    const tick = (now) => {
      if (frameAt === null) return;
      const seconds = Math.max(0, (now - frameAt) / 1000);
      frameAt = now;
      if (!panel.engine.motionAdvance(seconds) || win.hidden) frameAt = null;
      paint();
      if (frameAt !== null) requestAnimationFrame(tick);
    };
    const act = (f) => { f(); paint(); };
    play.addEventListener('click', () => act(() => panel.engine.motionToggle()));
    client.querySelector('.motion-rewind').addEventListener('click', () => act(() => panel.engine.motionKey(5)));
    slider.addEventListener('input', () => act(() => panel.engine.motionSlider(Number(slider.value))));
    speed.addEventListener('change', () => act(() => panel.engine.motionSpeed(speed.selectedIndex)));
    runs.addEventListener('change', () => act(() => panel.engine.motionChoose(runs.selectedIndex)));
    sweep.addEventListener('click', () => act(() =>
      panel.engine.motionSweep(sweep.getAttribute('aria-pressed') !== 'true', rate.selectedIndex)));
    rate.addEventListener('change', () => act(() => panel.engine.motionSweepRate(rate.selectedIndex)));
    win.addEventListener('keydown', (e) => {
      if (e.key === 'Escape') return close(win);
      if (e.target.tagName === 'SELECT' && e.key !== ' ') return;
      const key = motionKeyOf(e);
      if (key < 0) return;
      e.preventDefault();
      act(() => panel.engine.motionKey(key));
    });
    // A hidden page pauses the motion.
    document.addEventListener('visibilitychange', () => {
      if (document.hidden) act(() => panel.engine.motionPause());
    });
    const follow = () => {
      panel.engine.motionOpen();
      const info = panel.engine.motionInfo(true);
      if (speed.options.length !== info.speeds.length)
        speed.replaceChildren(...info.speeds.map((t) => new Option(t)));
      if (rate.options.length !== info.rates.length) {
        rate.replaceChildren(...info.rates.map((t) => new Option(t)));
        rate.selectedIndex = 1;
      }
      runs.replaceChildren(...(info.runs.length ? info.runs.map((r) => {
        const o = new Option((r.dashed ? '┄ ' : '■ ') + r.name);
        o.style.color = r.colour;
        return o;
      }) : [new Option('Построений нет')]));
      runs.selectedIndex = Math.max(0, info.chosen);
      paint();
    };
    panel.motionWindow = { win, follow, show: paint };
  }
  panel.motionWindow.follow();
  panel.motionWindow.win.hidden = false;
  // Opened beside the sliders: on a narrow screen both stay in sight.
  if (panel.exploreWindow && !panel.exploreWindow.win.hidden) panel.motionWindow.win.classList.add('explored');
  raise(panel.motionWindow.win);
  focusWindow(panel.motionWindow.win);
  panel.motionWindow.show();
  return panel.motionWindow;
}

// A printable page with the content of the desktop's PDF report, as the
// engine describes it: the caption, the date, each view under its caption,
// the colour key, each run's parameters and the table of measured against
// theoretical values.
function openReport(panel) {
  const report = window.open('', '_blank');
  if (!report) {
    messageBox('Ошибка', 'Браузер не открыл окно отчёта: разрешите всплывающие окна для этой страницы.');
    return;
  }
  const date = new Date().toLocaleDateString('ru-RU', { day: 'numeric', month: 'long', year: 'numeric' }).replace(/\s*г\.$/, '');
  const content = panel.engine.report(panel.title, date);
  const doc = report.document;
  doc.title = content.title;
  const style = doc.createElement('style');
  style.textContent = `body { font: 12px "DejaVu Sans", Arial, sans-serif; margin: 15mm 18mm;
      -webkit-print-color-adjust: exact; print-color-adjust: exact }
    h1 { font-size: 18px; margin: 0 } h2 { font-size: 14px; margin: 12px 0 4px }
    .figures { display: flex; gap: 4mm } figure { margin: 8px 0; flex: 1 1 0; min-width: 0 }
    figcaption { font-weight: bold } figure img { image-rendering: pixelated; width: 100% }
    .key { display: flex; flex-wrap: wrap; gap: 2px 16px; margin: 4px 0 }
    table { border-collapse: collapse; width: 100%; font-size: inherit }
    th, td { text-align: left; vertical-align: top; padding: 1px 6px }
    .run { padding-top: 8px } .swatch { display: inline-block; width: 10px; height: 10px; margin-right: 6px }
    @page { size: A4; margin: 0 } @media print { button { display: none } }
    @media screen and (max-width: 600px) { body { margin: 4mm } .figures { flex-direction: column } }`;
  doc.head.appendChild(style);
  const el = (tag, text, className) => {
    const e = doc.createElement(tag);
    if (text !== undefined) e.textContent = text;
    if (className) e.className = className;
    return e;
  };
  const swatch = (colour) => {
    const s = el('span', undefined, 'swatch');
    s.style.background = colour;
    return s;
  };
  const print = el('button', 'Печать');
  print.onclick = () => report.print();
  doc.body.append(el('h1', content.title), el('p', content.subtitle), print);
  const figures = el('div', undefined, 'figures');
  for (const f of content.figures) {
    const figure = el('figure');
    const img = el('img');
    img.src = enlarged(panel, f.view, 4).toDataURL('image/png');
    img.alt = f.caption;
    figure.append(el('figcaption', f.caption), img);
    figures.appendChild(figure);
  }
  const key = el('div', undefined, 'key');
  for (const k of content.key) {
    const entry = el('span');
    entry.append(swatch(k.colour), k.text);
    key.appendChild(entry);
  }
  doc.body.append(figures, key, el('h2', content.runsHeading));
  if (!content.runs.length) return;
  const table = el('table', undefined, 'journal');
  for (const run of content.runs) {
    const title = table.insertRow().insertCell();
    title.colSpan = 4;
    title.className = 'run';
    title.append(swatch(run.colour), run.heading);
    if (run.rows.length) {
      const head = table.insertRow();
      Talvin.journalHeads().forEach((h) => head.appendChild(el('th', h)));
    }
    appendRunRows(table, run);
  }
  doc.body.appendChild(table);
}

// Alt+← and Alt+→ move the readout of the view under the mouse along its curve.
addEventListener('keydown', (e) => {
  if (!e.altKey || (e.key !== 'ArrowLeft' && e.key !== 'ArrowRight')) return;
  const panel = Object.values(panels).find((p) => p.hovered);
  if (!panel) return;
  e.preventDefault();
  panel.hovered.readout(0, 0, e.key === 'ArrowLeft' ? -1 : 1);
});

// ---- the main window and the About window ----------------------------------

let aboutOpen = false;

async function openAbout() {
  if (aboutOpen) return;
  aboutOpen = true;
  const form = await loadForm('Unitbeg.ui');
  const overlay = document.createElement('dialog');
  overlay.className = 'about-dialog';
  // The dialog covers the page, so the window stands at its form's place.
  overlay.style.cssText = 'padding:0;border:none;background:transparent;margin:0;inset:0;' +
    'width:100%;height:100%;max-width:none;max-height:none;overflow:hidden';
  document.getElementById('desk').appendChild(overlay);
  const { win, client } = makeWindow(form, { onClose: () => overlay.close(), closeByTab: false });
  win.classList.add('about');
  win.removeAttribute('role');
  overlay.setAttribute('aria-labelledby', win.getAttribute('aria-labelledby'));
  overlay.appendChild(win);
  const widgets = layOut(form, client);
  widgets.BitBtnOk.addEventListener('click', () => overlay.close());
  overlay.addEventListener('close', () => {
    overlay.remove();
    aboutOpen = false;
  });
  overlay.showModal();
  raise(win);
  widgets.BitBtnOk.focus();
}

async function openMain() {
  const form = await loadForm('Unitmain.ui');
  const actions = {
    cascad: () => {}, // no child windows of a frame to arrange
    exit: () => {
      document.getElementById('desk').innerHTML =
        '<h1 class="ended">«Тальвин» завершил работу. Обновите страницу, чтобы начать заново.</h1>';
    },
    about: openAbout,
  };
  // A window shown from the menu takes the focus, as on the desktop; not on a
  // touch screen, where a focused edit would pull up the keyboard.
  ['S1', 'S2', 'S3', 'S4', 'S5'].forEach((s, i) => {
    actions[s] = async () => {
      const touch = lastInput === 'touch' || lastInput === 'pen';
      const panel = await openCase(i + 1);
      if (!touch) focusWindow(panel.win);
    };
  });
  const menus = form.menus.map((m) => ({
    text: m.text,
    items: m.items && m.items.map((i) => (i.separator ? i : { text: i.text, run: actions[i.name] })),
  }));
  const { win } = makeWindow(form, { menus, onClose: () => actions.exit(), closeByTab: false });
  win.dataset.main = '1';
  raise(win);
}

// ---- a companion command line in the link ----------------------------------

// ?plot=ARGS runs talvin-plot's arguments in the case's window, within the
// engine's budget for links, with every message in its box as if typed;
// &dump=json writes the companion's JSON into <pre id="talvin-json">.
async function runLinkedPlot(params) {
  const args = params.get('plot').split(' ').filter((a) => a.length);
  const dump = params.get('dump') === 'json';
  // &t=T sets the time cursor (checked by the companion's own "--frame"),
  // &play=1 starts the motion.
  const at = params.get('t');
  if (at !== null) args.push('--frame', at.trim());
  const list = new Talvin.StringList();
  args.forEach((a) => list.push_back(a));
  const check = Talvin.plotCheck(list);
  list.delete();
  let json;
  if (check.error !== undefined) {
    json = JSON.stringify({ error: check.error });
    messageBox('Ошибка', check.message);
  } else {
    const panel = await openCase(check.caseNumber);
    const rest = new Talvin.StringList();
    args.slice(1).forEach((a) => rest.push_back(a));
    json = panel.engine.plot(rest, panel.title, (tag, text) => { panel.edits[tag].value = text; }, dump);
    rest.delete();
    panel.refresh();
    if (at !== null || params.get('play') === '1') {
      const motion = showMotion(panel);
      if (at !== null) panel.engine.motionSeek(Number(at.trim().replace(',', '.')));
      if (params.get('play') === '1') panel.engine.motionToggle();
      motion.show();
    }
  }
  if (dump) {
    const pre = document.getElementById('talvin-json');
    pre.textContent = json;
    pre.hidden = false;
  }
}

let Talvin;

async function main() {
  setUpBoxes();
  Talvin = await createTalvin();
  addEventListener('mousedown', (e) => { if (!e.target.closest('.menubar, .popup')) closeMenus(); });
  await openMain();
  const params = new URLSearchParams(location.search);
  if (params.has('plot')) await runLinkedPlot(params);
  document.body.dataset.readyAt = String(performance.now());
  document.body.dataset.ready = '1';
}

// For the page's tests and benchmarks: the windows and the way to open them.
window.talvinPage = { openCase, panels, showMotion, showExplore };

main().catch((e) => {
  console.error(e);
  document.body.dataset.failed = String(e);
});
