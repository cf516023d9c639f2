// The five case windows, each made the first time it is chosen.
import { nextTask } from '../dom.js';
import { Talvin } from '../engine.js';
import { loadForm } from '../forms/loadform.js';
import { CasePanel } from './panel.js';

const CaseForms = ['Unit1.ui', 'Unit2.ui', 'Unit3.ui', 'Unit4.ui', 'Unit5.ui'];
const panels = {};
const opening = {};

// Shows a case window, creating it the first time; a second choice while its
// form still loads waits for the same window.
export async function openCase(number) {
  opening[number] ??= loadForm(CaseForms[number - 1]).then(async (form) => {
    const panel = new CasePanel(number, form);
    await nextTask();
    panel.start();
    await nextTask();
    await panel.refreshInTasks();
    panels[number] = panel;
    return panel;
  });
  const panel = await opening[number];
  panel.show();
  return panel;
}

// The case window of that number, when it has been made.
export function panelOf(number) {
  return panels[number] || null;
}

// The case window whose view is under the mouse, or null.
export function hoveredPanel() {
  return Object.values(panels).find((p) => p.hovered) || null;
}

// The engine's memory and what each case window keeps of it against its
// bound, in bytes: what a long session is checked and measured by.
export function memoryReport() {
  return {
    engine: Talvin.memoryBytes(),
    cases: Object.entries(panels).map(([number, p]) => ({ number: Number(number), ...p.engine.kept() })),
  };
}
