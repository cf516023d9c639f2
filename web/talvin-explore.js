// "Исследовать…": one slider per parameter beside a case window. Moving one
// types its short exact text into the window's edit and paints the display
// those values would draw, dashed, over every view (never into it); the
// engine decides ranges, texts and the preview. "Отобразить" (or Enter)
// then leaves each edit and runs the ordinary display.
'use strict';

function showExplore(panel) {
  if (!panel.exploreWindow) panel.exploreWindow = buildExplore(panel);
  const ex = panel.exploreWindow;
  ex.open();
  ex.win.hidden = false;
  // On a narrow screen the case window, and its motion window when open,
  // stay in sight above the sliders.
  panel.win.classList.add('explored');
  if (panel.motionWindow && !panel.motionWindow.win.hidden) {
    panel.motionWindow.win.classList.add('explored');
    // Hidden until now on a narrow screen, its stage is painted at its size.
    panel.motionWindow.show();
  }
  raise(ex.win);
  // Opened, it takes the focus in its first slider, also from the keyboard.
  focusWindow(ex.win);
}

function buildExplore(panel) {
  // Beside the motion window when it is open, so that the setup stays in sight.
  const outer = placeBeside(panel, panel.motionWindow, 380, 120);
  const ex = {};
  const close = (w) => {
    ex.clear();
    panel.engine.exploreEnd();
    repaintMotion();
    panel.win.classList.remove('explored');
    panel.motionWindow?.win.classList.remove('explored');
    closeWindow(w);
  };
  const { win, client } = makeWindow({ title: 'Исследовать — ' + panel.title, outer }, { onClose: close });
  win.dataset.explore = panel.number;
  client.classList.add('explore-client');
  const rows = document.createElement('div');
  rows.className = 'explore-rows';
  const refusal = document.createElement('div');
  refusal.className = 'explore-refusal';
  refusal.setAttribute('role', 'status');
  const show = document.createElement('button');
  show.type = 'button';
  show.textContent = 'Отобразить';
  show.className = 'explore-display';
  client.append(rows, refusal, show);
  const layers = panel.views.map((canvas) => layerOver(canvas, 'overlay preview'));
  const sliders = {};

  ex.win = win;
  // The motion window, when open, follows the preview once a frame: the
  // views' curves come first, and moves within one frame cost it one picture.
  const repaintMotion = () => {
    if (panel.motionWindow && !panel.motionWindow.win.hidden) panel.motionWindow.follow();
  };
  ex.follow = repaintMotion;
  let following = 0;
  const followMotion = () => {
    if (!following) following = requestAnimationFrame(() => {
      following = 0;
      ex.follow();
    });
  };
  const pens = layers.map((layer) => layer.getContext('2d'));
  // The segments each layer shows: a move often leaves a view's curves as
  // they were (the response while the forcing frequency moves), and such a
  // layer is not painted again. Kept in a buffer of its own: a copy at every
  // move would feed the garbage collector during a drag.
  const shown = layers.map(() => ({ data: new Float64Array(0), length: -1 }));
  ex.clear = () => {
    shown.forEach((kept) => { kept.length = -1; });
    layers.forEach((l, i) => pens[i].clearRect(0, 0, l.width, l.height));
  };
  ex.paint = () => {
    const p = panel.engine.explorePreview();
    if (refusal.textContent !== p.refusal) refusal.textContent = p.refusal;
    layers.forEach((layer, i) => {
      const s = p.views[i] || new Float64Array(0);
      const kept = shown[i];
      if (kept.length === s.length && sameSegments(kept.data, s)) return;
      // A copy: the engine's array is valid only until its next call.
      if (kept.data.length < s.length) kept.data = new Float64Array(s.length);
      kept.data.set(s);
      kept.length = s.length;
      paintSegments(pens[i], layer, s);
    });
  };
  ex.place = () => {
    for (const s of panel.engine.exploreSliders()) {
      const row = sliders[s.tag];
      row.input.max = s.steps;
      row.input.value = s.position;
      row.input.setAttribute('aria-valuetext', `${s.label} = ${s.text}`);
      row.value.textContent = s.text;
      row.notables = s.notables;
      row.snap.disabled = s.notables.length === 0;
      row.snap.title = s.notables.map((n) => `${n.name} = ${n.text}`).join('\n') || 'нет особых значений';
      row.ticks.replaceChildren(...s.notables.map((n) => {
        const o = document.createElement('option');
        o.value = n.position;
        o.label = n.name;
        return o;
      }));
    }
  };
  // While a finger drags, only the positions move (the other sliders' ranges
  // may follow this value); ticks and tips follow once it lets go.
  ex.slide = (tag, position, snap, dragging = false) => {
    const text = panel.engine.exploreSlide(tag, position, snap);
    const edit = panel.edits[tag];
    if (edit) edit.value = text;
    if (dragging) {
      const positions = panel.engine.explorePositions();
      Object.values(sliders).forEach((row, i) => { row.input.value = positions[i]; });
      const row = sliders[tag];
      row.value.textContent = text;
      row.input.setAttribute('aria-valuetext', `${row.label} = ${text}`);
    } else {
      ex.place();
    }
    ex.paint();
    followMotion();
  };
  ex.open = () => {
    const texts = {};
    for (const [tag, edit] of Object.entries(panel.edits)) texts[tag] = edit.value;
    panel.engine.exploreOpen(texts);
    if (!Object.keys(sliders).length) {
      // In the form's reading order, each slider captioned as its edit, under
      // its column's heading where the form has them.
      const captionOf = new Map(panel.captions.map((c) => [c.edit.dataset.tag, c]));
      const order = (s) => panel.captions.indexOf(captionOf.get(String(s.tag)));
      let heading = null, headingRow = null;
      for (const s of panel.engine.exploreSliders().sort((a, b) => order(a) - order(b))) {
        const caption = captionOf.get(String(s.tag));
        if (caption?.heading && caption.heading !== heading) {
          heading = caption.heading;
          headingRow = document.createElement('div');
          headingRow.className = 'explore-heading';
          headingRow.id = uniqueId('explore-heading');
          headingRow.textContent = heading.textContent;
          rows.appendChild(headingRow);
        }
        const row = document.createElement('div');
        row.className = 'explore-row';
        const label = document.createElement('label');
        label.textContent = caption?.label ? caption.label.textContent : s.label;
        label.id = uniqueId('explore-label');
        const input = document.createElement('input');
        input.type = 'range';
        input.min = 0;
        input.step = 1;
        input.id = uniqueId('explore');
        input.dataset.tag = s.tag;
        label.htmlFor = input.id;
        // Named as its edit: after the heading where case 5 has two columns of the same names.
        if (caption?.heading) input.setAttribute('aria-labelledby', `${headingRow.id} ${label.id}`);
        const ticks = document.createElement('datalist');
        ticks.id = uniqueId('ticks');
        input.setAttribute('list', ticks.id);
        const value = document.createElement('output');
        value.htmlFor = input.id;
        const snap = document.createElement('button');
        snap.type = 'button';
        snap.textContent = '◆';
        snap.setAttribute('aria-label', `${s.label}: к особому значению`);
        row.append(label, input, ticks, value, snap);
        rows.appendChild(row);
        sliders[s.tag] = { input, value, snap, ticks, label: s.label, notables: [] };
        if (!win.firstFocus) win.firstFocus = input;
        // Shift held while dragging snaps to a notable value within reach.
        input.addEventListener('input', (e) => ex.slide(s.tag, Number(input.value), Boolean(e.shiftKey || ex.shift), true));
        input.addEventListener('change', () => ex.place());
        dragByTravel(input, (position) => ex.slide(s.tag, position, false, true), () => ex.place());
        snap.addEventListener('click', () => ex.slide(s.tag, Number(input.value), true));
        const edit = panel.edits[s.tag];
        if (edit) edit.addEventListener('input', () => {
          if (win.hidden) return;
          panel.engine.exploreType(s.tag, edit.value);
          ex.place();
          ex.paint();
          followMotion();
        });
      }
      addEventListener('keydown', (e) => { ex.shift = e.shiftKey; }, true);
      addEventListener('keyup', (e) => { ex.shift = e.shiftKey; }, true);
    }
    ex.place();
    refusal.textContent = '';
    // Every row whole: the caption, the sliders, the refusal and the button.
    win.style.height = `${win.firstChild.offsetHeight + client.scrollHeight + 12}px`;
  };
  ex.display = () => {
    ex.clear();
    refusal.textContent = '';
    const refused = panel.engine.exploreLeaveEdits();
    repaintMotion();
    if (refused) {
      panel.refresh();
      afterBoxes(() => panel.edits[refused].focus());
      return;
    }
    const find = (entries) => {
      for (const e of entries) {
        if (e.name === 'view' && e.command !== undefined) return e;
        const inner = e.items && find(e.items);
        if (inner) return inner;
      }
      return null;
    };
    const view = find(caseMenus(panel.number));
    if (view) panel.command(view.command, true);
  };
  show.addEventListener('click', ex.display);
  win.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') { e.preventDefault(); ex.display(); }
    if (e.key === 'Escape') { e.preventDefault(); close(win); }
  });
  return ex;
}

// Whether a kept buffer begins with the segments b.
function sameSegments(kept, b) {
  for (let k = 0; k < b.length; ++k) if (kept[k] !== b[k]) return false;
  return true;
}

// Dashed, inside the plot area, in each segment's colour and width. One path
// per colour and width, going on wherever a segment starts at that path's last
// end: the dashes flow along each curve, also where a display draws two curves
// step by step in turn, and each curve is stroked once.
function paintSegments(g, layer, s) {
  g.clearRect(0, 0, layer.width, layer.height);
  g.save();
  g.beginPath();
  g.rect(10, 10, layer.width - 19, layer.height - 19);
  g.clip();
  g.setLineDash([4, 3]);
  const curves = new Map();
  let c = null;
  for (let k = 0; k < s.length; k += 6) {
    if (!c || s[k + 4] !== c.color || s[k + 5] !== c.width) {
      const key = s[k + 4] * 256 + s[k + 5]; // a pen is a few pixels wide
      c = curves.get(key);
      if (!c) curves.set(key, c = { path: new Path2D(), color: s[k + 4], width: s[k + 5], x: NaN, y: NaN });
    }
    if (s[k] !== c.x || s[k + 1] !== c.y) c.path.moveTo(s[k] + 0.5, s[k + 1] + 0.5);
    c.path.lineTo(s[k + 2] + 0.5, s[k + 3] + 0.5);
    c.x = s[k + 2];
    c.y = s[k + 3];
  }
  for (const c of curves.values()) {
    g.strokeStyle = '#' + c.color.toString(16).padStart(6, '0');
    g.lineWidth = c.width;
    g.stroke(c.path);
  }
  g.restore();
}
