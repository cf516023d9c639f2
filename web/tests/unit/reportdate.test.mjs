// The report's date line.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { reportDate } from '../../tools/reportdate.js';

test('day, month in the genitive and year, without "г."', () => {
  assert.equal(reportDate(new Date(2025, 2, 5)), '5 марта 2025');
  assert.equal(reportDate(new Date(2026, 11, 31)), '31 декабря 2026');
});
