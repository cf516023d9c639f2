// The page by touch: a finger drags a slider by as far as it travels, and a
// long press opens a view's menu.

// How far a resting finger may wander, in CSS pixels.
export const TouchSlop = 10;
const LongPress = { ms: 500, slop: TouchSlop };

// A finger on a range input moves its value by as far as the finger travels,
// never to where it lands: on a phone a slider spanning decades would jump
// far under a fingertip. onMove(position) at each new position, onEnd() when
// the finger lifts.
export function dragByTravel(input, onMove, onEnd) {
  let start = null;
  input.addEventListener('touchstart', (e) => {
    // A finger that lands while the page still flies on is the page's scroll,
    // which the browser will not let a slider take over.
    if (e.touches.length !== 1 || !e.cancelable) return;
    e.preventDefault();
    const r = input.getBoundingClientRect();
    // The thumb travels the track's width less its own (16 px).
    start = { x: e.touches[0].clientX, value: Number(input.value), perPixel: (Number(input.max) - Number(input.min)) / Math.max(1, r.width - 16) };
    input.focus();
  }, { passive: false });
  input.addEventListener('touchmove', (e) => {
    if (!start || !e.cancelable) return;
    e.preventDefault();
    const moved = start.value + (e.touches[0].clientX - start.x) * start.perPixel;
    const position = Math.round(Math.min(Number(input.max), Math.max(Number(input.min), moved)));
    if (position === Number(input.value)) return;
    input.value = position;
    onMove(position);
  }, { passive: false });
  const end = () => {
    if (!start) return;
    start = null;
    onEnd();
  };
  input.addEventListener('touchend', end);
  input.addEventListener('touchcancel', end);
}

// Calls f(clientX, clientY) when a finger or a pen rests on el; the click or
// context menu that the browser may send after it is swallowed.
export function onLongPress(el, f) {
  el.style.webkitTouchCallout = 'none';
  el.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'mouse') return;
    const start = { x: e.clientX, y: e.clientY };
    let timer = setTimeout(fire, LongPress.ms);
    const stop = () => {
      clearTimeout(timer);
      timer = null;
      el.removeEventListener('pointermove', move);
      el.removeEventListener('pointerup', stop);
      el.removeEventListener('pointercancel', stop);
    };
    const move = (m) => {
      if (Math.hypot(m.clientX - start.x, m.clientY - start.y) > LongPress.slop) stop();
    };
    el.addEventListener('pointermove', move);
    el.addEventListener('pointerup', stop);
    el.addEventListener('pointercancel', stop);
    function fire() {
      stop();
      swallowAfterPress();
      f(start.x, start.y);
    }
  });
}

// The mouse events and the context menu a lifted finger may still send.
function swallowAfterPress() {
  const kinds = ['mousedown', 'mouseup', 'click', 'contextmenu'];
  const swallow = (e) => {
    e.stopImmediatePropagation();
    e.preventDefault();
  };
  const end = () => {
    kinds.forEach((k) => removeEventListener(k, swallow, true));
    removeEventListener('pointerdown', end, true);
  };
  kinds.forEach((k) => addEventListener(k, swallow, true));
  setTimeout(() => addEventListener('pointerdown', end, true));
  setTimeout(end, 1500);
}
