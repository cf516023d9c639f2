// The report's date as the desktop writes it: "5 марта 2025", without "г.".

export function reportDate(date) {
  return date.toLocaleDateString('ru-RU', { day: 'numeric', month: 'long', year: 'numeric' }).replace(/\s*г\.$/, '');
}
