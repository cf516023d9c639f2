// Lighthouse's scores of the page with a case window open: a user flow that
// loads the page, then opens case 4 from the main menu, displays it, opens its
// motion window from a view's menu and plays 3 s (a timespan), then a
// snapshot of the page as it stands. On a laptop screen and
// on a phone. Run with `npm ci && npm run scores` after build_web.
import puppeteer from 'puppeteer-core';
import { startFlow, desktopConfig } from 'lighthouse';
import { serveSite } from '../tests/support.mjs';

const server = await serveSite();
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
});

async function scores(name, config, viewport, tap) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const flow = await startFlow(page, { name, config });
  await flow.navigate(server.url, { stepName: 'page loaded' });
  await page.waitForFunction(() => document.body.dataset.ready);
  await flow.startTimespan({ stepName: 'case 4 displayed, its motion played 3 s' });
  const act = async (selector) => {
    await page.waitForSelector(selector, { visible: true });
    if (tap) await page.tap(selector); else await page.click(selector);
  };
  await act('[data-main] [data-menu="Случай"]');
  await act('[data-main] [data-item="Периодически возмущаемый затухающий осциллятор..."]');
  await act('[data-case="4"] [data-menu="Графики"]');
  await act('[data-case="4"] [data-item="Отобразить"]');
  // The view's menu: a right click, or a long press on a touch screen.
  const view = await (await page.$('[data-case="4"] canvas.graph')).boundingBox();
  if (tap) {
    await page.touchscreen.touchStart(view.x + 60, view.y + 60);
    await new Promise((done) => setTimeout(done, 800));
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.click(view.x + 60, view.y + 60, { button: 'right' });
  }
  await act('.popup [data-item="Движение…"]');
  await act('[data-motion="4"] .motion-play');
  await new Promise((done) => setTimeout(done, 3000));
  await flow.endTimespan();
  await flow.snapshot({ stepName: 'case 4 open' });
  const result = await flow.createFlowResult();
  for (const step of result.steps) {
    // A snapshot has no weighted performance audits: no score, not 0.
    const scored = (c) => c.auditRefs.some((r) => r.weight > 0);
    const categories = Object.values(step.lhr.categories)
      .map((c) => `${c.title} ${c.score === null || !scored(c) ? '-' : Math.round(c.score * 100)}`).join(', ');
    console.log(`${name} / ${step.name} (${step.lhr.gatherMode}): ${categories}`);
    // What blocks the main thread: the longest tasks and whose script ran in them.
    for (const task of (step.lhr.audits['long-tasks']?.details?.items || []).slice(0, 5))
      console.log(`    long task ${Math.round(task.duration)} ms at ${Math.round(task.startTime)} ms: ${task.url}`);
    for (const audit of Object.values(step.lhr.audits))
      if (audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative' &&
          audit.scoreDisplayMode !== 'manual' && audit.scoreDisplayMode !== 'notApplicable')
      {
        console.log(`    ${audit.id}: ${audit.score} ${audit.displayValue || ''}`);
        for (const item of (audit.details?.items || []).slice(0, 12))
          if (item.node) console.log(`        ${item.node.selector} ${item.node.snippet} ${(item.node.explanation || '').split('\n').slice(1, 3).join(' ')}`);
      }
  }
  await page.close();
}

try {
  await scores('laptop', {
    ...desktopConfig,
    settings: { ...desktopConfig.settings, screenEmulation: { disabled: true } },
  }, { width: 1280, height: 900 }, false);
  // The phone's screen set by puppeteer for the whole flow; Lighthouse's own
  // emulation would end with its first step.
  await scores('phone', {
    extends: 'lighthouse:default',
    settings: { formFactor: 'mobile', screenEmulation: { disabled: true } },
  }, { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, true);
} finally {
  await browser.close();
  server.close();
}
