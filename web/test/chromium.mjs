// Debian's Chromium driven by puppeteer-core, with the network off: every host unresolvable,
// no background fetches, and each request the page makes recorded; one that is not the file
// itself or inline data is refused.
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pageFile = process.env.PLANDOR_PAGE || path.join(root, 'build-web/plandor.html');
export const pageUrl = pathToFileURL(pageFile).href;

export async function launch() {
  const args = [
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-default-apps',
    '--disable-domain-reliability',
    '--disable-sync',
    '--no-first-run',
    '--no-default-browser-check',
    '--metrics-recording-only',
    '--host-resolver-rules=MAP * ~NOTFOUND',
    '--disable-gpu',
    '--font-render-hinting=none',
  ];
  // Chromium's sandbox cannot start as root; as anyone else it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
  });
}

const allowed = (url) => /^(file|data|blob):/.test(url);

// A page whose requests are watched: `refused` lists every one that would have left the machine.
export async function openPage(browser, { width = 1280, height = 900, mobile = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport({
    width,
    height,
    isMobile: mobile,
    hasTouch: mobile,
    deviceScaleFactor: 1,
  });
  const refused = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (allowed(request.url())) request.continue();
    else {
      refused.push(request.url());
      request.abort();
    }
  });
  page.refused = refused;
  return page;
}

export async function waitReady(page) {
  await page.waitForFunction(() => document.body.dataset.ready === '1', { timeout: 20000 });
}
