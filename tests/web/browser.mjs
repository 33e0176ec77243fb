// The browsers every test of the page runs in, as it starts them, and the page opened in one.
// Each is headless: the system's Chromium, and Firefox ESR where Debian's package is installed,
// driven over WebDriver BiDi. A test file defines its cases once, in `forEachBrowser`, and they
// run once per browser under its name.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { describe } from 'node:test';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { webDir } from './paths.mjs';

export const pageUrl = pathToFileURL(path.join(webDir, 'index.html')).href;

function missing(executable, debianPackage) {
  return existsSync(executable) ? null
    : `${executable} is not installed (Debian's ${debianPackage}: scripts/install-deps.sh test)`;
}

const chromiumPath = process.env.NOMOGRAM_CHROMIUM || '/usr/bin/chromium';
const firefoxPath = process.env.NOMOGRAM_FIREFOX || '/usr/bin/firefox-esr';

// `lacks` names what a browser cannot be made to do here, with the reason a case skipped for it
// prints.
export const chromium = {
  name: 'Chromium',
  missing: missing(chromiumPath, 'chromium'),
  lacks: {},
  // Downloads go to `downloads`, and the page may read the clipboard it writes.
  async launch({ downloads } = {}) {
    const browser = await puppeteer.launch({
      executablePath: chromiumPath,
      headless: true,
      args: ['--no-sandbox', '--lang=en-US', '--allow-file-access-from-files'],
    });
    const session = await browser.target().createCDPSession();
    if (downloads) {
      await session.send('Browser.setDownloadBehavior',
        { behavior: 'allow', downloadPath: downloads });
    }
    await session.send('Browser.grantPermissions',
      { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
    return browser;
  },
};

export const firefox = {
  name: 'Firefox ESR',
  missing: missing(firefoxPath, 'firefox-esr'),
  lacks: {
    touch: 'headless Firefox ESR takes no touches over WebDriver BiDi (input.performActions ' +
      'fails in synthesizeTouchAtPoint with NS_ERROR_ILLEGAL_VALUE), and puppeteer emulates ' +
      'no touch screen or mobile viewport there',
    accessibility: "puppeteer reads the accessibility tree only over Chromium's DevTools protocol",
    offline: "puppeteer switches the network off only over Chromium's DevTools protocol",
    printMedia: "puppeteer emulates the print media type only over Chromium's DevTools protocol",
  },
  // The reason a case is not run here: its browser does not change what it checks, and a second
  // run of it would cost the test command minutes.
  onlyInChromium: 'run in Chromium only: Firefox ESR runs the cases whose outcome depends on ' +
    'the browser (pixels, downloads, print, pointer, addresses, failures, layout)',
  async launch({ downloads } = {}) {
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: firefoxPath,
      headless: true,
      extraPrefsFirefox: {
        'intl.accept_languages': 'en-US',
        'intl.locale.requested': 'en-US',
        ...(downloads ? {
          'browser.download.dir': downloads,
          'browser.download.folderList': 2,
          'browser.download.useDownloadDir': true,
          'browser.download.always_ask_before_handling_new_types': false,
        } : {}),
        // The clipboard read back without the paste prompt a person would answer.
        'dom.events.testing.asyncClipboard': true,
      },
    });
  },
};

export const browsers = [chromium, firefox];

// Defines the cases of `define(engine)` once for each browser, as a suite named for it; a browser
// that is not installed reports its suite skipped with the reason.
export function forEachBrowser(define) {
  for (const engine of browsers) {
    describe(engine.name, { skip: engine.missing ?? false }, () => define(engine));
  }
}

// The screen most cases look at the page on.
export const desktopViewport = { width: 1200, height: 900, deviceScaleFactor: 1 };

// Starts `engine` with its launch `options` and opens a tab in it, at `viewport` when given.
export async function startBrowser(engine, options = {}, viewport = null) {
  const browser = await engine.launch(options);
  const page = await browser.newPage();
  if (viewport !== null) await page.setViewport(viewport);
  return { browser, page };
}

// Opens the page at `hash` and waits for it; a fresh load each time, since from the same page a
// new address differing only after '#' is no load.
export async function openPage(page, hash = '') {
  await page.goto('about:blank');
  await page.goto(pageUrl + hash);
  await page.waitForSelector('body[data-ready="true"]');
}
