// The system's Chromium, as every test of the page starts it, and the page opened in it.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { webDir } from './paths.mjs';

export const pageUrl = pathToFileURL(path.join(webDir, 'index.html')).href;

export function launchBrowser() {
  return puppeteer.launch({
    executablePath: process.env.NOMOGRAM_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--lang=en-US', '--allow-file-access-from-files'],
  });
}

// Opens the page at `hash` and waits for it; a fresh load each time, since from the same page a
// new address differing only after '#' is no load.
export async function openPage(page, hash = '') {
  await page.goto('about:blank');
  await page.goto(pageUrl + hash);
  await page.waitForSelector('body[data-ready="true"]');
}
