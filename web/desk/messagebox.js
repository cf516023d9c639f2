// The message boxes: they come one after another; what waits for them (the
// focus given back to a bad edit) runs once the last is closed.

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

export function messageBox(caption, text) {
  boxes.queue.push({ caption, text });
  showNextBox();
}

export function afterBoxes(f) {
  const dialog = document.getElementById('message');
  if (dialog.open || boxes.queue.length) boxes.after.push(f);
  else f();
}

export function setUpBoxes() {
  const dialog = document.getElementById('message');
  dialog.querySelector('.ok').addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => setTimeout(showNextBox));
}
