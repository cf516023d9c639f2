// The density the views are painted at: the screen's device pixels per CSS
// pixel rounded to 1, 2 or 3, the densities the engine draws at; and a call
// whenever it changes (another screen, the browser's zoom).
export function screenDensity() {
  return Math.min(3, Math.max(1, Math.round(window.devicePixelRatio || 1)));
}

export function onDensityChange(callback) {
  const watch = () => {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    query.addEventListener('change', () => {
      watch();
      callback(screenDensity());
    }, { once: true });
  };
  watch();
}
