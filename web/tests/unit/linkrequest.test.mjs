// What a link asks of the page.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { linkIgnored, linkRequest } from '../../link/linkrequest.js';

const ask = (query) => linkRequest(new URLSearchParams(query));

test('no plot, no request', () => {
  assert.equal(ask(''), null);
  assert.equal(ask('t=3&play=1'), null);
});

test('without a plot its own parameters are named as doing nothing', () => {
  const ignored = (query) => linkIgnored(new URLSearchParams(query));
  assert.deepEqual(ignored('t=5&play=1'), ['t', 'play']);
  assert.deepEqual(ignored('dump=json&task=1'), ['dump']);
  assert.deepEqual(ignored('plot=1&t=5&play=1'), []);
  assert.deepEqual(ignored(''), []);
});

test('the arguments split on spaces, empty ones dropped', () => {
  assert.deepEqual(ask('plot=' + encodeURIComponent('2  view b=0.3 view ')),
    { args: ['2', 'view', 'b=0.3', 'view'], dump: false, at: null, play: false, playText: null, atText: null });
});

test('&t= becomes the companion\'s --frame, read with a decimal comma too; &dump=json and &play=1', () => {
  const r = ask('plot=3%20view&t=%202,5%20&dump=json&play=1');
  assert.deepEqual(r.args, ['3', 'view', '--frame', '2,5']);
  assert.equal(r.at, 2.5);
  assert.equal(r.dump, true);
  assert.equal(r.play, true);
  assert.equal(ask('plot=3&dump=csv&play=yes').dump, false);
  assert.equal(ask('plot=3&play=yes').play, false);
});

test('a time that is no number reaches the companion\'s check as typed', () => {
  const r = ask('plot=1&t=abc');
  assert.deepEqual(r.args, ['1', '--frame', 'abc']);
  assert.ok(Number.isNaN(r.at));
});
