// The engine's menu description as the page's menus take it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { displayEntry, menuEntriesOf } from '../../case/menuentries.js';

const Described = [
  { text: 'Графики', name: 'graphs', items: [
    { text: 'Очистить', name: 'clear', command: 1 },
    { text: '', name: '' },
    { text: 'Масштаб', name: 'scale', items: [{ text: 'Увеличить', name: 'zoomIn', command: 4 }] },
    { text: 'Отобразить', name: 'view', command: 0 },
  ] },
  { text: 'Рассказать', name: 'tell', command: 9 },
];

test('entries keep text, name and command; an empty text is a separator; submenus nest', () => {
  const menus = menuEntriesOf(Described);
  assert.deepEqual(menus[0].items[1], { separator: true });
  assert.deepEqual(menus[0].items[0], { text: 'Очистить', name: 'clear', command: 1, items: null });
  assert.equal(menus[0].items[2].items[0].command, 4);
  assert.deepEqual(menus[1], { text: 'Рассказать', name: 'tell', command: 9, items: null });
});

test('the display entry is found wherever it stands, and only with a command', () => {
  assert.equal(displayEntry(menuEntriesOf(Described)).command, 0);
  assert.equal(displayEntry(menuEntriesOf([{ text: 'Графики', name: 'graphs', items: [{ text: 'Отобразить', name: 'view' }] }])), null);
  assert.equal(displayEntry([]), null);
});
