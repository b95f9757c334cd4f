// Screenshots of the page as a board, a tablet held upright and a phone show it:
// node web/screenshot.mjs OUT-PREFIX [ADDRESS-TASK [STEP [VIEW]]]; writes OUT-PREFIX-board.png,
// OUT-PREFIX-tablet.png and OUT-PREFIX-phone.png.
import { launch, openPage, pageUrl, waitReady } from './test/chromium.mjs';

const [prefix = 'plandor', hash = '#K=AB;L=AD;M=CG:2:1;kocka=12', step = '4', view = 'sheet'] =
  process.argv.slice(2);
const browser = await launch();
try {
  for (const [name, width, height, mobile] of [
    ['board', 1920, 1080, false],
    ['tablet', 768, 1024, true],
    ['phone', 360, 740, true],
  ]) {
    const page = await openPage(browser, { width, height, mobile });
    await page.goto(pageUrl + hash);
    await waitReady(page);
    if (view === '3d') await page.click('#view-3d');
    await page.click('#first');
    for (let i = 0; i < Number(step); i++) await page.click('#next');
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: `${prefix}-${name}.png`, fullPage: mobile });
    await page.close();
  }
} finally {
  await browser.close();
}
