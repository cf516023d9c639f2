// The case windows' menu line as the engine describes it.
import { Talvin } from '../engine.js';
import { menuEntriesOf } from './menuentries.js';

export function caseMenus(number) {
  return menuEntriesOf(JSON.parse(Talvin.caseMenusJson(number)));
}
