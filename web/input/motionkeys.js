// The keys of the motion window's player, as the engine numbers them:
// 0 Space, 1 ←, 2 →, 3 Shift+←, 4 Shift+→, 5 Home, 6 End; -1 for any other.

export function motionKeyOf(e) {
  if (e.key === ' ') return 0;
  if (e.key === 'ArrowLeft') return e.shiftKey ? 3 : 1;
  if (e.key === 'ArrowRight') return e.shiftKey ? 4 : 2;
  if (e.key === 'Home') return 5;
  if (e.key === 'End') return 6;
  return -1;
}

// Whether a key on a control of the motion window goes to the player: a
// list keeps its own keys, all but Space.
export function playerTakes(e, tagName) {
  return !(tagName === 'SELECT' && e.key !== ' ') && motionKeyOf(e) >= 0;
}
