// The records the engine captions a form's edits from.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { captionWidgets } from '../../forms/captionwidgets.js';

const rect = (x, y) => ({ x, y, width: 50, height: 20 });

test('edits, text labels and underlined headings; pictures, unplaced and empty labels and other widgets left out', () => {
  const form = { widgets: [
    { cls: 'QLabel', name: 'Head', text: 'Параметры груза:', style: 'text-decoration: underline;', rect: rect(0, 0) },
    { cls: 'QLabel', name: 'MLabel', text: 'Масса груза:', style: null, rect: rect(0, 20) },
    { cls: 'QLineEdit', name: 'MEdit', text: '1', rect: rect(60, 20) },
    { cls: 'QLabel', name: 'Pic', text: '', picture: 'pic.svg', rect: rect(0, 40) },
    { cls: 'QLabel', name: 'Empty', text: '', rect: rect(0, 60) },
    { cls: 'QLabel', name: 'Nowhere', text: 'x', rect: null },
    { cls: 'QPushButton', name: 'Ok', text: 'OK', rect: rect(0, 80) },
    { cls: 'ImgGraphView', name: 'Graph', rect: rect(0, 100) },
  ] };
  assert.deepEqual(captionWidgets(form), [
    { name: 'Head', kind: 'heading', x: 0, y: 0, width: 50, height: 20 },
    { name: 'MLabel', kind: 'label', x: 0, y: 20, width: 50, height: 20 },
    { name: 'MEdit', kind: 'edit', x: 60, y: 20, width: 50, height: 20 },
  ]);
});
