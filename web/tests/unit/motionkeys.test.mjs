// The motion window's keys, as the engine numbers them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { motionKeyOf, playerTakes } from '../../input/motionkeys.js';

test('each key of the player has its number, any other none', () => {
  for (const [key, shiftKey, number] of [
    [' ', false, 0], ['ArrowLeft', false, 1], ['ArrowRight', false, 2], ['ArrowLeft', true, 3],
    ['ArrowRight', true, 4], ['Home', false, 5], ['End', false, 6], ['Enter', false, -1], ['a', false, -1],
    ['ArrowUp', false, -1],
  ]) assert.equal(motionKeyOf({ key, shiftKey }), number, `${shiftKey ? 'Shift+' : ''}${key}`);
});

test('a list keeps its own keys but Space; other controls give theirs to the player', () => {
  assert.equal(playerTakes({ key: 'ArrowLeft' }, 'SELECT'), false);
  assert.equal(playerTakes({ key: 'Home' }, 'SELECT'), false);
  assert.equal(playerTakes({ key: ' ' }, 'SELECT'), true);
  assert.equal(playerTakes({ key: 'ArrowLeft' }, 'CANVAS'), true);
  assert.equal(playerTakes({ key: 'Tab' }, 'CANVAS'), false);
});
