// The page in the system's Chromium: the chart area shows exactly the native PNG's pixels, a
// failing field is reported, the address holds what is shown, and a download is render's file.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { native, webDir } from './paths.mjs';
import { pngPixels } from './png_pixels.mjs';

const pageUrl = pathToFileURL(path.join(webDir, 'index.html')).href;
const charts = ['hdial', 'vdial', 'mPdial', 'sunRiseSet', 'vdecSD', 'vdecSH', 'vdecDL', 'mPdial2',
  'testType1', 'testType2', 'testType4', 'testType3', 'hdial3', 'anaXY', 'anaGnomon'];
const defaults = { mRvalue: '10', bValue: '150', yDisp: '-150', vAngle: '60' };
const others = [
  { mRvalue: '40', bValue: '100', yDisp: '-100', vAngle: '30' },
  { mRvalue: '60', bValue: '300', yDisp: '-300', vAngle: '80' },
];

let browser;
let page;
let downloads;

before(async () => {
  downloads = mkdtempSync(path.join(tmpdir(), 'nomogram-web-'));
  browser = await puppeteer.launch({
    executablePath: process.env.NOMOGRAM_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--lang=en-US', '--allow-file-access-from-files'],
  });
  page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 900, deviceScaleFactor: 1 });
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
});

after(async () => {
  await browser?.close();
  rmSync(downloads, { recursive: true, force: true });
});

async function open(hash = '') {
  // A fresh page each time: from the same page, a new address differing only after '#' is no load.
  await page.goto('about:blank');
  await page.goto(pageUrl + hash);
  await page.waitForSelector('body[data-ready="true"]');
}

function nativeArgs(chart, fields) {
  return ['render', chart, ...Object.entries(fields).flatMap(([n, v]) => ['--' + n, v])];
}

// What `render` writes to standard output, also for a chart that fails part way.
function nativeRender(chart, fields, format) {
  return spawnSync(native, [...nativeArgs(chart, fields), '--format', format],
    { maxBuffer: 16 << 20 }).stdout;
}

function nativePng(chart, fields) {
  return nativeRender(chart, fields, 'png');
}

// The chart area's RGB, row after row.
async function canvasRgb() {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('area');
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const rgb = new Uint8Array((rgba.length / 4) * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
      rgb[j] = rgba[i]; rgb[j + 1] = rgba[i + 1]; rgb[j + 2] = rgba[i + 2];
    }
    let text = '';
    for (let i = 0; i < rgb.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    }
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

async function setFields(fields) {
  for (const [name, value] of Object.entries(fields)) {
    await page.$eval(`input[aria-label="${name}"]`, (input, text) => { input.value = text; },
      value);
  }
}

async function clickChart(chart) {
  await page.click(`#control-${chart}`);
}

test('every chart shows the native PNG pixel for pixel', async () => {
  await open();
  for (const fields of [defaults, ...others]) {
    await setFields(fields);
    for (const chart of charts) {
      await clickChart(chart);
      const expected = pngPixels(nativePng(chart, fields));
      assert.equal(expected.width, 680);
      const shown = await canvasRgb();
      assert.ok(shown.equals(expected.rgb), `${chart} ${JSON.stringify(fields)}`);
    }
  }
});

test('a failing field is reported; Cancel takes the chart away, OK keeps it', async () => {
  await open();
  await setFields({ mRvalue: 'abc' });
  await clickChart('hdial');
  await page.waitForSelector('#failure[open]');
  const text = await page.$eval('#failure-text', (p) => p.textContent);
  assert.match(text, /\n\nPress Ok to ignore and risk data corruption\.\nPress Cancel to kill the program\.$/);
  await page.click('#failure-ok');
  assert.equal(await page.$eval('#failure', (d) => d.open), false);
  assert.ok((await canvasRgb()).equals(pngPixels(nativePng('hdial', { mRvalue: 'abc' })).rgb));
  await clickChart('hdial');
  await page.waitForSelector('#failure[open]');
  await page.click('#failure-cancel');
  const blank = await canvasRgb();
  assert.ok(blank.every((byte) => byte === 255));
  assert.equal(await page.evaluate(() => location.hash), '');
});

test('the address holds the chart and its fields, and the back button steps through charts',
  async () => {
    const fields = { mRvalue: '40', bValue: '100', yDisp: '-100', vAngle: '30' };
    await open('#vdial&mRvalue=40&bValue=100&yDisp=-100&vAngle=30');
    assert.deepEqual(await page.evaluate(() => window.nomogramPage.shown()),
      { chart: 'vdial', fields });
    assert.ok((await canvasRgb()).equals(pngPixels(nativePng('vdial', fields)).rgb));
    await clickChart('hdial');
    assert.equal(await page.evaluate(() => location.hash),
      '#hdial&mRvalue=40&bValue=100&yDisp=-100&vAngle=30');
    await setFields(defaults);
    await clickChart('anaXY');
    await page.goBack();
    await page.waitForFunction(() => window.nomogramPage.shown()?.chart === 'hdial');
    assert.ok((await canvasRgb()).equals(pngPixels(nativePng('hdial', fields)).rgb));
    assert.equal(await page.$eval('input[aria-label="mRvalue"]', (input) => input.value), '40');
  });

test('the downloads are the files render writes', async () => {
  await open('#mPdial&mRvalue=25&bValue=150&yDisp=-150&vAngle=45');
  const fields = { mRvalue: '25', bValue: '150', yDisp: '-150', vAngle: '45' };
  for (const [button, format] of [['#save-png', 'png'], ['#save-svg', 'svg']]) {
    await page.click(button);
    const file = path.join(downloads, `mPdial.${format}`);
    for (let tries = 0; tries < 100 && !readdirSync(downloads).includes(`mPdial.${format}`);
      ++tries) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const expected = nativeRender('mPdial', fields, format);
    assert.ok(readFileSync(file).equals(expected), format);
  }
});

// A point of the chart area given in client-area pixels (the chart area starts at (335, 3)), on
// the page.
async function areaPoint(x, y) {
  const box = await page.$eval('#edge', (canvas) => {
    const rect = canvas.getBoundingClientRect();
    return { left: rect.left, top: rect.top };
  });
  return { x: box.left + x - 335, y: box.top + y - 3 };
}

async function dragEdge(from, to) {
  const start = await areaPoint(...from);
  const end = await areaPoint(...to);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.mouse.move((start.x + end.x) / 2, (start.y + end.y) / 2);
  await page.mouse.move(end.x, end.y);
  await page.mouse.up();
}

function readoutValue(edge, caption) {
  return edge.readout.find((line) => line.caption === caption)?.value;
}

test('a drag on hdial from latitude 40 to 3 h reads 33 degrees, exactly 32.7324', async () => {
  await open('#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60');
  await dragEdge([400, 437], [700, 485]);
  const edge = await page.evaluate(() => window.nomogramPage.edge());
  assert.ok(edge, 'an edge is laid');
  const values = edge.readout.map((line) => line.value);
  assert.ok(values.some((value) => /^33(\.0+)?°?$/.test(value)), JSON.stringify(edge.readout));
  assert.match(readoutValue(edge, 'exact'), /^32\.7324/);
  assert.equal(edge.values, '40,3');
  assert.equal(await page.evaluate(() => location.hash),
    '#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60&edge=40%2C3');
  assert.match(await page.$eval('#readout', (status) => status.textContent), /exact 32\.7324/);
  // The edge is drawn over the chart, not into its pixels.
  assert.ok((await canvasRgb()).equals(pngPixels(nativePng('hdial', defaults)).rgb));
});

test('keys on the focused chart step the edge as the window does', async () => {
  await open('#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60');
  await page.focus('#edge');
  await page.keyboard.press('ArrowUp');
  const first = await page.evaluate(() => window.nomogramPage.edge());
  assert.ok(first?.values, 'the first key lays an edge');
  await page.keyboard.press('ArrowUp');
  const second = await page.evaluate(() => window.nomogramPage.edge());
  assert.notEqual(second.values.split(',')[0], first.values.split(',')[0]);
  assert.equal(second.values.split(',')[1], first.values.split(',')[1]);
  await page.keyboard.down('Shift');
  await page.keyboard.press('PageDown');
  await page.keyboard.up('Shift');
  const third = await page.evaluate(() => window.nomogramPage.edge());
  assert.equal(third.values.split(',')[0], second.values.split(',')[0]);
  assert.notEqual(third.values.split(',')[1], second.values.split(',')[1]);
});

test('an address with an edge lays it on load', async () => {
  await open('#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60&edge=40,3');
  const edge = await page.evaluate(() => window.nomogramPage.edge());
  const [left, right] = edge.values.split(',').map(Number);
  assert.ok(Math.abs(left - 40) < 1e-9 && Math.abs(right - 3) < 1e-9, edge.values);
  assert.match(readoutValue(edge, 'exact'), /^32\.7324/);
  assert.equal(await page.evaluate(() => location.hash),
    '#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60&edge=40%2C3');
});
