// A view's picture and the window's data as files and on the clipboard.
import { messageBox } from '../desk/messagebox.js';
import { Talvin } from '../engine.js';
import { toRgba } from '../case/pixels.js';

function download(name, blob) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// The view's exact picture (whatever density the screen shows it at) with
// every pixel repeated scale times each way: lines stay as crisp as on screen.
export function enlarged(panel, view, scale) {
  const width = panel.engine.viewWidth(view), height = panel.engine.viewHeight(view);
  const source = document.createElement('canvas');
  source.width = width;
  source.height = height;
  const image = new ImageData(width, height);
  toRgba(panel.engine.pixels(view), image.data);
  source.getContext('2d').putImageData(image, 0, 0);
  const out = document.createElement('canvas');
  out.width = width * scale;
  out.height = height * scale;
  const g = out.getContext('2d');
  g.imageSmoothingEnabled = false;
  g.drawImage(source, 0, 0, out.width, out.height);
  return out;
}

// The view's picture in the format'th of the engine's formats, under the
// view's own name.
export function savePicture(panel, view, format) {
  const { suffix, scale } = Talvin.pictureFormats()[format];
  const name = Talvin.pictureFileName(panel.number, view, format);
  if (suffix === 'svg') {
    download(name, new Blob([panel.engine.svg(view)], { type: 'image/svg+xml' }));
  } else {
    enlarged(panel, view, scale).toBlob((blob) => download(name, blob), 'image/png');
  }
}

export function saveCsv(panel) {
  // An empty text: the engine refused it in the page's box.
  const csv = panel.engine.csv(panel.title);
  if (csv) download(`${Talvin.caseFileStem(panel.number)}.csv`, new Blob([csv], { type: 'text/csv;charset=utf-8' }));
}

export function copyPicture(panel, view) {
  enlarged(panel, view, 1).toBlob(async (blob) => {
    try {
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]);
    } catch {
      messageBox('Ошибка', 'Браузер не разрешил запись рисунка в буфер обмена.');
    }
  }, 'image/png');
}
