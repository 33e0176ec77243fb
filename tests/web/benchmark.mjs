// The web edition's figures: from opening the page to the first chart drawn, the time of a click
// per chart, and what the page's files weigh as a static host serves them (gzip).
// A benchmark, run by scripts/benchmark-web.sh; no test depends on its times.
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { webDir } from './paths.mjs';

const pageFiles = ['index.html', 'page.js', 'page.css', 'nomogram-page.js'];
let total = 0;
let totalGzip = 0;
for (const file of pageFiles) {
  const bytes = readFileSync(path.join(webDir, file));
  const gzip = gzipSync(bytes, { level: 9 }).length;
  total += bytes.length;
  totalGzip += gzip;
  console.log(`${file}: ${bytes.length} bytes, ${gzip} gzipped`);
}
console.log(`page: ${total} bytes, ${totalGzip} gzipped`);

const browser = await puppeteer.launch({
  executablePath: process.env.NOMOGRAM_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox'],
});
const page = await browser.newPage();
await page.setViewport({ width: 1200, height: 900, deviceScaleFactor: 1 });
const url = pathToFileURL(path.join(webDir, 'index.html')).href;
const firsts = [];
for (let run = 0; run < 5; ++run) {
  await page.goto('about:blank');
  await page.goto(url + '#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60');
  await page.waitForSelector('body[data-ready="true"]');
  firsts.push(await page.evaluate(() => performance.now()));
}
firsts.sort((a, b) => a - b);
console.log(`first chart drawn after opening: median ${firsts[2].toFixed(0)} ms`);
const charts = await page.$$eval('#panel button', (buttons) => buttons.map((b) => b.dataset.name));
const clicks = [];
for (let round = 0; round < 3; ++round) {
  for (const chart of charts) {
    await page.click(`#control-${chart}`);
    clicks.push(await page.evaluate(() => window.nomogramPage.lastDrawMs));
  }
}
clicks.sort((a, b) => a - b);
console.log(`a click (draw and show, ${clicks.length} clicks over ${charts.length} charts): ` +
  `median ${clicks[clicks.length >> 1].toFixed(1)} ms, slowest ${clicks.at(-1).toFixed(1)} ms`);
await browser.close();
