// The site works offline through its service worker; a newly published
// version waits in it and a quiet line offers to take it.
import { el } from '../dom.js';

// The line over the desk: «Доступна новая версия — обновить».
function offerUpdate(worker) {
  if (document.querySelector('.update-offer')) return;
  const take = el('button', { type: 'button', text: 'обновить' });
  const offer = el('div', { className: 'update-offer', role: 'status' });
  offer.append('Доступна новая версия — ', take);
  take.addEventListener('click', () => {
    take.disabled = true;
    worker.postMessage({ type: 'SKIP_WAITING' });
  });
  document.body.appendChild(offer);
}

export function setUpOffline() {
  if (!('serviceWorker' in navigator)) return;
  const hadController = Boolean(navigator.serviceWorker.controller);
  // The new version took over at the student's word: the page reloads in it.
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (hadController) location.reload();
  });
  navigator.serviceWorker.register('sw.js').then((registration) => {
    const waiting = () => {
      if (registration.waiting && navigator.serviceWorker.controller) offerUpdate(registration.waiting);
    };
    waiting();
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker?.addEventListener('statechange', () => { if (worker.state === 'installed') waiting(); });
    });
  }).catch((e) => console.warn('service worker:', e));
}
