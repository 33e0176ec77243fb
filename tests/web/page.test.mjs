// The page in each browser: the chart area shows exactly the native PNG's pixels, a
// failing field is reported, the address holds what is shown and any address leaves the page
// working, a download is render's file, the straight edge snaps and pins as the window's does and
// is painted in its colour, every action of the table is reached, and the table of a sweep is
// `table`'s.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { desktopViewport, forEachBrowser, openPage, pageUrl, startBrowser } from './browser.mjs';
import { charts } from './charts.mjs';
import { native, webDir } from './paths.mjs';
import { pngPixels } from './png_pixels.mjs';

const defaults = { mRvalue: '10', bValue: '150', yDisp: '-150', vAngle: '60' };
const others = [
  { mRvalue: '40', bValue: '100', yDisp: '-100', vAngle: '30' },
  { mRvalue: '60', bValue: '300', yDisp: '-300', vAngle: '80' },
];

forEachBrowser((engine) => {
  const chromiumOnly = { skip: engine.onlyInChromium };
  let browser;
  let page;
  let downloads;

  before(async () => {
    downloads = mkdtempSync(path.join(tmpdir(), 'nomogram-web-'));
    // The sweep table's Copy writes the clipboard, which the test reads back.
    ({ browser, page } = await startBrowser(engine, { downloads }, desktopViewport));
  });

  after(async () => {
    await browser?.close();
    rmSync(downloads, { recursive: true, force: true });
  });

  function open(hash = '') {
    return openPage(page, hash);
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
      await page.$eval(`input[data-field="${name}"]`, (input, text) => { input.value = text; },
        value);
    }
  }

  async function clickChart(chart) {
    await page.click(`#control-${chart}`);
  }

  // Other fields change the engine's pixels, not how a browser shows them: a browser that runs
  // only some cases shows every chart at the defaults.
  const fieldSets = engine.onlyInChromium ? [defaults] : [defaults, ...others];

  test('every chart shows the native PNG pixel for pixel', async () => {
    await open();
    for (const fields of fieldSets) {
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

  // What the screen shows, not only what the canvas holds: the chart's pixels are drawn one to one,
  // neither moved by a fraction of a pixel nor smoothed.
  test('on a screen of pixel ratio 1 the chart is shown as the native PNG', async () => {
    await open('#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60');
    const box = await page.$eval('#area', (canvas) => canvas.getBoundingClientRect().toJSON());
    assert.ok(Number.isInteger(box.x) && Number.isInteger(box.y), JSON.stringify(box));
    const shot = pngPixels(Buffer.from(await page.screenshot({
      clip: { x: box.x, y: box.y, width: 680, height: 680 } })));
    assert.equal(shot.width, 680);
    assert.ok(shot.rgb.equals(pngPixels(nativePng('hdial', defaults)).rgb));
  });

  test('a failing field is reported; OK and Esc keep the chart, Cancel takes it away',
    async () => {
      // hdial draws its frame, then fails at this field.
      const failing = { yDisp: 'abc' };
      const expected = pngPixels(nativePng('hdial', failing)).rgb;
      const message = spawnSync(native, nativeArgs('hdial', failing), { encoding: 'utf8' }).stderr;
      for (const keep of [() => page.click('#failure-ok'), () => page.keyboard.press('Escape')]) {
        await open();
        await setFields(failing);
        await clickChart('hdial');
        await page.waitForSelector('#failure[open]');
        const report = await page.evaluate(() => ({
          title: document.getElementById('failure-title-text').textContent,
          text: document.getElementById('failure-text').textContent,
          ok: document.getElementById('failure-ok').textContent,
          cancel: document.getElementById('failure-cancel').textContent,
        }));
        // The chart's own message, then what the page's two buttons do.
        const firstWords = message.replace(/^nomogram: (hdial: )?/, '').split(/[.\n]/)[0].trim();
        assert.ok(firstWords !== '' && report.text.includes(firstWords), JSON.stringify(report));
        assert.ok(report.title !== '' && report.ok !== '' && report.cancel !== '');
        assert.doesNotMatch(report.text, /kill the program/);
        await keep();
        assert.equal(await page.$eval('#failure', (d) => d.open), false);
        assert.ok((await canvasRgb()).equals(expected));
        assert.match(await page.evaluate(() => location.hash), /^#hdial&/);
      }
      await clickChart('hdial');
      await page.waitForSelector('#failure[open]');
      await page.click('#failure-cancel');
      // The dialog's close event comes in a task of its own, after the click.
      await page.waitForFunction(() => location.hash === '');
      const blank = await canvasRgb();
      assert.ok(blank.every((byte) => byte === 255));
      assert.equal(await page.evaluate(() => location.hash), '');
      assert.equal(await page.evaluate(() => window.nomogramPage.shown()), null);
    });

  test('the address holds the chart and its fields, and the back button steps through charts',
    chromiumOnly, async () => {
      const fields = { mRvalue: '40', bValue: '100', yDisp: '-100', vAngle: '30' };
      await open('#vdial&mRvalue=40&bValue=100&yDisp=-100&vAngle=30');
      assert.deepEqual(await page.evaluate(() => window.nomogramPage.shown()),
        { chart: 'vdial', fields });
      assert.ok((await canvasRgb()).equals(pngPixels(nativePng('vdial', fields)).rgb));
      // A click's address follows once its chart is on screen.
      const addressOf = (chart) => page.waitForFunction(
        (name) => location.hash.startsWith('#' + name + '&'), {}, chart);
      await clickChart('hdial');
      await addressOf('hdial');
      assert.equal(await page.evaluate(() => location.hash),
        '#hdial&mRvalue=40&bValue=100&yDisp=-100&vAngle=30');
      await setFields(defaults);
      await clickChart('anaXY');
      await addressOf('anaXY');
      await page.goBack();
      await page.waitForFunction(() => window.nomogramPage.shown()?.chart === 'hdial');
      assert.ok((await canvasRgb()).equals(pngPixels(nativePng('hdial', fields)).rgb));
      assert.equal(await page.$eval('input[data-field="mRvalue"]', (input) => input.value), '40');
    });

  // The file a click on `button` downloads, once the browser has finished writing it.
  async function download(button, name) {
    rmSync(path.join(downloads, name), { force: true });
    await page.click(button);
    for (let tries = 0; tries < 100 && !readdirSync(downloads).includes(name); ++tries) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return readFileSync(path.join(downloads, name));
  }

  test('the downloads are the files render writes', async () => {
    await open('#mPdial&mRvalue=25&bValue=150&yDisp=-150&vAngle=45');
    const fields = { mRvalue: '25', bValue: '150', yDisp: '-150', vAngle: '45' };
    for (const [button, format] of [['#save-png', 'png'], ['#save-svg', 'svg']]) {
      const file = await download(button, `mPdial.${format}`);
      const expected = nativeRender('mPdial', fields, format);
      assert.ok(file.equals(expected), format);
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

  // A drag of the left button, with Shift held when `shift`.
  async function dragEdge(from, to, shift = false) {
    const start = await areaPoint(...from);
    const end = await areaPoint(...to);
    if (shift) await page.keyboard.down('Shift');
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    await page.mouse.move((start.x + end.x) / 2, (start.y + end.y) / 2);
    await page.mouse.move(end.x, end.y);
    await page.mouse.up();
    if (shift) await page.keyboard.up('Shift');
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
      '#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60&edge=40,3');
    assert.match(await page.$eval('#readout', (status) => status.textContent), /exact\s+32\.7324/);
    // The edge is drawn over the chart, not into its pixels.
    assert.ok((await canvasRgb()).equals(pngPixels(nativePng('hdial', defaults)).rgb));
  });

  test('keys on the focused chart step the edge as the window does', chromiumOnly, async () => {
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

  test('an address with an edge lays it on load', chromiumOnly, async () => {
    await open('#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60&edge=40,3');
    const edge = await page.evaluate(() => window.nomogramPage.edge());
    assert.equal(edge.values, '40,3');
    assert.match(readoutValue(edge, 'exact'), /^32\.7324/);
    // Laid as a hand lays it: from the left scale's point to the right scale's, not past them.
    assert.deepEqual(edge.line, [400, 437, 700, 485]);
    assert.equal(await page.evaluate(() => location.hash),
      '#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60&edge=40,3');
  });

  const hdialAddress = '#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60';

  async function edgeNow() {
    return page.evaluate(() => window.nomogramPage.edge());
  }

  // Only graduations of the outer scales catch an end; Shift lays it where the pointer is.
  test("an end of the straight edge snaps to an outer scale's graduation near it", async () => {
    const cases = [
      { name: 'a start near latitude 40', from: [396, 437], to: [552, 477], shift: false,
        line: [400, 437, 552, 477] },
      { name: 'an end near latitude 40', from: [552, 477], to: [396, 437], shift: false,
        line: [552, 477, 400, 437] },
      { name: 'an end near 3 h', from: [552, 477], to: [703, 483], shift: false,
        line: [552, 477, 700, 485] },
      { name: 'Shift held', from: [396, 437], to: [703, 483], shift: true,
        line: [396, 437, 703, 483] },
    ];
    for (const { name, from, to, shift, line } of cases) {
      await open(hdialAddress);
      await dragEdge(from, to, shift);
      assert.deepEqual((await edgeNow())?.line, line, name);
    }
  });

  // What the native `read` answers for the two outer values: the center scale's exact value.
  function nativeAnswer(left, right) {
    const text = spawnSync(native, ['read', 'hdial', '--left', left, '--right', right],
      { encoding: 'utf8' }).stdout;
    return text.match(/^center\s+.*?\s{2,}(\S+)\s{2,}\(/m)[1];
  }

  test('a pinned end stays while the other follows the pointer, and the readout answers',
    async () => {
      const pinnings = [
        { name: 'a double click', pin: async () => {
          const at = await areaPoint(398, 438);
          await page.mouse.click(at.x, at.y, { count: 2 });
        } },
        { name: 'the P key', pin: async () => {
          await dragEdge([400, 437], [700, 485]);
          await page.focus('#edge');
          await page.keyboard.press('p');
        } },
      ];
      for (const { name, pin } of pinnings) {
        await open(hdialAddress);
        await pin();
        assert.equal((await edgeNow())?.pinned, true, name);
        assert.equal(await page.$eval('#action-sweep-table', (button) => button.disabled), false,
          name);
        // No button held: the free end follows the pointer to 4 h, and snaps there.
        const near4h = await areaPoint(702, 543);
        await page.mouse.move(near4h.x, near4h.y);
        const moved = await edgeNow();
        assert.deepEqual(moved.line, [400, 437, 700, 545], name);
        assert.equal(moved.values, '40,4', name);
        assert.equal(readoutValue(moved, 'exact'), nativeAnswer('40', '4'), name);
        // A click puts the free end down: the edge stays, no longer pinned.
        await page.mouse.click(near4h.x, near4h.y);
        const put = await edgeNow();
        assert.equal(put.pinned, false, name);
        assert.deepEqual(put.line, [400, 437, 700, 545], name);
        const elsewhere = await areaPoint(560, 300);
        await page.mouse.move(elsewhere.x, elsewhere.y);
        assert.deepEqual((await edgeNow()).line, [400, 437, 700, 545], name);
      }
    });

  // `nomogram table` natively: its text table's lines above the table and its rows split into cells
  // ("-" where a row has none), or its CSV.
  function nativeTable(args) {
    const text = spawnSync(native, ['table', 'hdial', ...args], { encoding: 'utf8' }).stdout;
    const [heading, table] = text.split('\n\n');
    const rows = table.trimEnd().split('\n').slice(1)
      .map((line) => line.trimEnd().split(/ {2,}/).map((cell) => (cell === '-' ? '' : cell)));
    return { heading, rows };
  }

  function nativeCsv(args) {
    return spawnSync(native, ['table', 'hdial', ...args, '--format', 'csv']).stdout;
  }

  const csvHeadings = (csv) => csv.toString('utf8').split('\r\n')[0].split(',');

  async function shownSweepTable() {
    return page.evaluate(() => ({
      title: document.getElementById('sweep-title').textContent,
      heading: document.getElementById('sweep-heading').textContent,
      headings: [...document.querySelectorAll('#sweep-rows th')].map((cell) => cell.textContent),
      rows: [...document.querySelectorAll('#sweep-rows tbody tr')]
        .map((row) => [...row.cells].map((cell) => cell.textContent)),
      open: document.getElementById('sweep-table').open,
    }));
  }

  test("the table of the sweep is the command line's, copied as shown and saved as its CSV",
    chromiumOnly, async (t) => {
      const cases = [
        { name: 'the left end held', pinRight: false, every: false, args: ['--left', '40'],
          language: 'en-US', separator: '.' },
        { name: 'the right end held, every graduation', pinRight: true, every: true,
          args: ['--right', '3', '--every'], language: 'en-US', separator: '.' },
        { name: 'a comma for the decimal separator', pinRight: false, every: false,
          args: ['--left', '40'], language: 'de-DE', separator: ',' },
      ];
      for (const { name, pinRight, every, args, language, separator } of cases) {
        const languages = await page.evaluateOnNewDocument((wanted) => {
          Object.defineProperty(navigator, 'languages', { get: () => [wanted] });
        }, language);
        await open(hdialAddress);
        await dragEdge([400, 437], [700, 485]);
        await page.focus('#edge');
        // P pins the left end, Shift+P the right one.
        if (pinRight) await page.keyboard.down('Shift');
        await page.keyboard.press('P');
        if (pinRight) await page.keyboard.up('Shift');
        await page.click('#action-sweep-table');
        await page.waitForSelector('#sweep-table[open]');
        if (every) await page.click('#sweep-every');

        const expected = nativeTable(args);
        const expectedRows = expected.rows.map((row) => {
          const cells = row.map((cell) => cell.replace('.', separator));
          while (cells.length < 7) cells.push('');
          return cells;
        });
        const csv = nativeCsv(args);
        const shown = await shownSweepTable();
        assert.equal(shown.title, 'Table of the sweep: hdial', name);
        assert.equal(shown.heading, expected.heading, name);
        assert.deepEqual(shown.headings, csvHeadings(csv), name);
        assert.deepEqual(shown.rows, expectedRows, name);

        // The bytes the command line writes.
        const saved = await download('#sweep-save', 'hdial-table.csv');
        assert.equal(saved.toString('utf8'), csv.toString('utf8'), name);

        await page.click('#sweep-copy');
        await page.waitForFunction(() =>
          document.getElementById('sweep-status').textContent !== '');
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        const expectedCopy = [shown.headings, ...expectedRows]
          .map((cells) => cells.join('\t') + '\n').join('');
        assert.equal(copied, expectedCopy, name);

        // Escape closes it, and the keyboard is back where the table was asked for.
        await page.keyboard.press('Escape');
        assert.equal((await shownSweepTable()).open, false, name);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'action-sweep-table',
          name);
        await page.removeScriptToEvaluateOnNewDocument(languages.identifier);
      }
    });

  test('without a pinned end there is no table to show', chromiumOnly, async () => {
    await open(hdialAddress);
    assert.equal(await page.$eval('#action-sweep-table', (button) => button.disabled), true);
    await dragEdge([400, 437], [700, 485]);
    assert.equal(await page.$eval('#action-sweep-table', (button) => button.disabled), true);
    await page.focus('#edge');
    await page.keyboard.press('t');
    assert.equal((await shownSweepTable()).open, false);
    await page.keyboard.press('p');
    await page.keyboard.press('t');
    assert.equal((await shownSweepTable()).open, true);
  });

  // At a device pixel ratio of 2 the chart is drawn again as vector graphics over its pixels, and
  // the straight edge at the screen's own pixels: both must lie where the chart's pixels are.
  test('at a device pixel ratio of 2 the chart is sharp and in its place',
    { skip: engine.lacks.printMedia }, async () => {
      const sharp = await browser.newPage();
      try {
        await sharp.setViewport({ width: 1200, height: 900, deviceScaleFactor: 2 });
        await sharp.goto(pageUrl + hdialAddress);
        await sharp.waitForSelector('body[data-ready="true"]');
        const placed = await sharp.evaluate(async () => {
          const rect = (element) => JSON.stringify(element.getBoundingClientRect());
          const area = document.getElementById('area');
          const svg = document.getElementById('area-svg');
          await svg.decode();
          return { svg: await (await fetch(svg.src)).text(), same: rect(svg) === rect(area),
            box: area.getBoundingClientRect().toJSON() };
        });
        assert.equal(placed.svg, nativeRender('hdial', defaults, 'svg').toString('utf8'));
        assert.ok(placed.same, 'the vector chart covers the chart area exactly');

        // Each dark pixel of the native chart is dark in the 2 × 2 screen pixels over it, and each
        // white one white: the sharp chart neither moved nor scaled (the text, drawn by another
        // rasterizer, differs at some pixels; a shift by one pixel keeps about half the dark ones).
        // Blocks of 2 × 2 that are not of one colour show finer detail than the chart's pixels.
        const shot = pngPixels(Buffer.from(await sharp.screenshot({
          clip: { x: placed.box.x, y: placed.box.y, width: 680, height: 680 } })));
        assert.equal(shot.width, 1360);
        const native1x = pngPixels(nativePng('hdial', defaults));
        const grey = (rgb, at) => (rgb[at] + rgb[at + 1] + rgb[at + 2]) / 3;
        const counts = { dark: 0, darkKept: 0, white: 0, whiteKept: 0, detailed: 0 };
        for (let y = 0; y < 680; ++y) {
          for (let x = 0; x < 680; ++x) {
            const shade = grey(native1x.rgb, (y * 680 + x) * 3);
            if (shade > 64 && shade < 255) continue;
            const block = [0, 1, 2, 3].map((i) =>
              grey(shot.rgb, ((2 * y + (i >> 1)) * 1360 + 2 * x + (i & 1)) * 3));
            if (Math.max(...block) - Math.min(...block) > 32) ++counts.detailed;
            if (shade <= 64) {
              ++counts.dark;
              if (Math.min(...block) < 128) ++counts.darkKept;
            } else {
              ++counts.white;
              if (Math.min(...block) > 200) ++counts.whiteKept;
            }
          }
        }
        assert.ok(counts.darkKept / counts.dark > 0.8, JSON.stringify(counts));
        assert.ok(counts.whiteKept / counts.white > 0.99, JSON.stringify(counts));
        assert.ok(counts.detailed > 0.1 * counts.dark, JSON.stringify(counts));

        // The edge from latitude 40 to 3 h, drawn on the screen's pixels along the same line.
        await sharp.evaluate(() => { location.hash += '&edge=40,3'; });
        await sharp.waitForFunction(() => window.nomogramPage.edge() !== null);
        const edge = await sharp.evaluate(() => {
          const canvas = document.getElementById('edge');
          const alpha = (x, y) => canvas.getContext('2d').getImageData(x, y, 1, 1).data[3];
          // The middle of the edge, (550, 461) in the client area, and a screen pixel beside it.
          return { width: canvas.width, on: alpha(2 * (550 - 335) + 1, 2 * (461 - 3) + 1),
            off: alpha(2 * (550 - 335) + 1, 2 * (461 - 3) + 13) };
        });
        assert.equal(edge.width, 1360);
        assert.ok(edge.on > 128 && edge.off === 0, JSON.stringify(edge));

        // Printed at true scale, the sharp copy and the edge still cover the chart exactly.
        await sharp.emulateMediaType('print');
        const printed = await sharp.evaluate(() => ['area', 'area-svg', 'edge'].map((id) =>
          JSON.stringify(document.getElementById(id).getBoundingClientRect())));
        assert.equal(new Set(printed).size, 1, printed.join('\n'));
      } finally {
        await sharp.close();
      }
    });

  test('a download with a straight edge laid is render --isopleth through its values', async () => {
    await open(hdialAddress + '&edge=40,3');
    for (const [button, format] of [['#save-png', 'png'], ['#save-svg', 'svg']]) {
      const file = await download(button, `hdial.${format}`);
      const expected = spawnSync(native, [...nativeArgs('hdial', defaults), '--isopleth', '40,3',
        '--format', format], { maxBuffer: 16 << 20 }).stdout;
      assert.ok(file.equals(expected), format);
    }
  });

  test('the straight edge is painted in the colour of the window and render --isopleth',
    async () => {
      await open(hdialAddress);
      // Laid freely along a row, through the middles of its pixels: fully covered pixels.
      await dragEdge([420, 300], [680, 300], true);
      const pixel = await page.evaluate(() => {
        const canvas = document.getElementById('edge');
        return [...canvas.getContext('2d').getImageData(550 - 335, 300 - 3, 1, 1).data];
      });
      assert.deepEqual(pixel, [0, 102, 204, 255]);
    });

  // Where each action is offered in the page: its first key (on the chart for the chart's keys),
  // and every button, menu item or panel control made for it.
  async function reachAction(action, way) {
    if (way === 'key') {
      if (action.scope === 'chart') await page.focus('#edge');
      else await page.evaluate(() => document.activeElement?.blur());
      const parts = action.keys[0].split('+');
      const key = { Ctrl: 'Control', Up: 'ArrowUp', Down: 'ArrowDown', Menu: 'ContextMenu' };
      const modifiers = parts.slice(0, -1).map((part) => key[part] ?? part);
      for (const modifier of modifiers) await page.keyboard.down(modifier);
      const last = parts.at(-1);
      await page.keyboard.press(key[last] ?? (last.length === 1 ? last.toLowerCase() : last));
      for (const modifier of modifiers.reverse()) await page.keyboard.up(modifier);
    } else if (way.menuItem) {
      await page.click('#action-context-menu');
      await page.click(`#chart-menu [data-action="${action.name}"]`);
    } else {
      await page.click(way.selector);
    }
  }

  // What each action visibly did, asked of the page.
  const effects = {
    'copy-readings': async () =>
      /exact/.test(await page.evaluate(() => navigator.clipboard.readText())),
    'copy-link': async () => (await page.evaluate(() => navigator.clipboard.readText())) ===
      (await page.evaluate(() => location.href)),
    'sweep-table': () => page.$eval('#sweep-table', (dialog) => dialog.open),
    'dial-template': () => page.$eval('#dial-template', (dialog) => dialog.open),
    'save-chart': async () => (await page.$eval('#save-chart', (dialog) => dialog.open)) ||
      (await page.evaluate(() => document.querySelector('dialog[open]') === null)),
    'print-chart': () => page.evaluate(() => window.printed === true),
    'remove-edge': () => page.evaluate(() => window.nomogramPage.edge() === null),
    'context-menu': () => page.$eval('#chart-menu', (menu) => !menu.hidden),
    help: () => page.evaluate(() => {
      const text = document.getElementById('info-text').textContent;
      return document.getElementById('info').open &&
        window.nomogramPage.layout().actions.every((action) => text.includes(action.help));
    }),
    about: () => page.evaluate(() => document.getElementById('info').open &&
      document.getElementById('info-text').textContent !== ''),
    reset: () => page.evaluate(() => [...document.querySelectorAll('input[data-field]')]
      .every((input) => input.value === window.nomogramPage.layout().fields
        .find((field) => field.name === input.dataset.field).initial)),
    stop: () => page.evaluate(() => window.nomogramPage.shown() === null && location.hash === ''),
    'pin-left': () => page.evaluate(() => window.nomogramPage.edge()?.pinned === true),
    'pin-right': () => page.evaluate(() => window.nomogramPage.edge()?.pinned === true),
  };
  // The steps move one end of the edge off 40 (left) or 3 (right).
  for (const [name, end] of [['step-left-up', 0], ['step-left-down', 0],
    ['step-left-up-labelled', 0], ['step-left-down-labelled', 0], ['step-right-up', 1],
    ['step-right-down', 1], ['step-right-up-labelled', 1], ['step-right-down-labelled', 1]]) {
    effects[name] = async () => {
      const values = (await page.evaluate(() => window.nomogramPage.edge()?.values))?.split(',');
      return values !== undefined && values[end] !== ['40', '3'][end];
    };
  }

  test('every action of the table is offered in the page, and runs there',
    chromiumOnly, async () => {
      await open(hdialAddress);
      const actions = await page.evaluate(() => window.nomogramPage.layout().actions);
      assert.deepEqual(Object.keys(effects).sort(), actions.map((action) => action.name).sort());
      for (const action of actions) {
        const ways = [];
        if (action.keys.length > 0) ways.push('key');
        if (action.menuGroup > 0) ways.push({ menuItem: true });
        const selectors = await page.$$eval(`[data-action="${action.name}"]:not(#chart-menu *)`,
          (elements) => elements.map((element) => '#' + element.id));
        ways.push(...selectors.map((selector) => ({ selector })));
        assert.ok(ways.length > 0, `${action.name} is offered nowhere`);
        for (const way of ways) {
          const name = `${action.name} by ${JSON.stringify(way)}`;
          // Everything available: a chart, an edge from 40 to 3, its left end pinned for the sweep.
          await open(hdialAddress + '&edge=40,3');
          await page.evaluate(() => {
            window.print = () => { window.printed = true; };
            window.close = () => {};
            return navigator.clipboard.writeText('');
          });
          if (action.name === 'sweep-table') {
            await page.focus('#edge');
            await page.keyboard.press('p');
          }
          const before = (await page.evaluate(() => window.nomogramPage.ran.length));
          await reachAction(action, way);
          await page.waitForFunction((wanted, count) => window.nomogramPage.ran.slice(count)
            .includes(wanted), { timeout: 2000 }, action.name, before);
          if (action.name.startsWith('copy-')) {
            await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t !== ''));
          }
          assert.ok(await effects[action.name](), name);
          assert.equal(await page.$eval('#status', (status) => status.textContent), '', name);
        }
      }
    });

  test('unavailable actions are disabled with their reason, and their keys tell it',
    chromiumOnly, async () => {
      const states = [
        { name: 'before a chart', hash: '' },
        { name: 'a chart without an edge', hash: hdialAddress },
        { name: 'an edge, no end pinned', hash: hdialAddress + '&edge=40,3' },
      ];
      for (const { name, hash } of states) {
        await open(hash);
        const offered = await page.$$eval('[data-action]', (elements) => elements.map((element) =>
          ({ action: element.dataset.action, disabled: element.disabled ?? false,
            title: element.title,
            reason: window.nomogramPage.unavailableReason(element.dataset.action) })));
        for (const { action, disabled, title, reason } of offered) {
          if (reason === null) {
            assert.equal(disabled, false, `${name}: ${action}`);
          } else {
            assert.equal(disabled, true, `${name}: ${action}`);
            assert.equal(title, reason, `${name}: ${action}`);
          }
        }
      }
      await open(hdialAddress + '&edge=40,3');
      assert.equal(await page.$eval('#action-sweep-table', (button) => button.title),
        'Pin an end of the straight edge first: double-click an outer scale or press P.');
      await open(hdialAddress);
      await page.keyboard.press('Escape');
      assert.equal(await page.$eval('#status', (status) => status.textContent),
        'There is no straight edge to take away.');
      await open();
      for (const selector of ['#save-png', '#save-svg', '#action-copy-link']) {
        assert.equal(await page.$eval(selector, (button) => button.title), 'Draw a chart first.');
      }
    });

  // Each address leaves the page working: what could be read of it is drawn, and what was wrong is
  // told in the status; nothing in it runs.
  test('good, malformed and hostile addresses', async () => {
    const cases = [
      { hash: hdialAddress + '&edge=40,3', chart: 'hdial', edge: '40,3', told: false,
        address: hdialAddress + '&edge=40,3' },
      { hash: '#HDIAL&mRvalue=40', chart: 'hdial', edge: null, told: false,
        address: '#hdial&mRvalue=40&bValue=150&yDisp=-150&vAngle=60' },
      { hash: '#vdial&vAngle=4%2C5', chart: 'vdial', edge: null, told: false,
        address: '#vdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=4%2C5' },
      { hash: '#hdial&edge=400,99', chart: 'hdial', edge: null, told: true },
      { hash: '#hdial&edge=abc', chart: 'hdial', edge: null, told: true },
      { hash: '#hdial&edge=40,3,5', chart: 'hdial', edge: null, told: true },
      { hash: '#hdial&nosuchfield=1', chart: 'hdial', edge: null, told: true },
      { hash: '#hdial&mRvalue=50%', chart: 'hdial', edge: null, told: true },
      { hash: '#%', chart: null, edge: null, told: true },
      { hash: '#%zz&mRvalue=1', chart: null, edge: null, told: true },
      { hash: '#nosuchchart', chart: null, edge: null, told: true },
      { hash: '#<img src=x onerror="window.hacked=1">', chart: null, edge: null, told: true },
      // A field is shown as the text it is; hdial draws nothing with a field that is no number.
      { hash: '#hdial&mRvalue=%3Cimg%20src%3Dx%20onerror%3D%22window.hacked%3D1%22%3E',
        chart: null, edge: null, told: false, mRvalue: '<img src=x onerror="window.hacked=1">' },
      { hash: '#javascript:window.hacked=1', chart: null, edge: null, told: true },
      { hash: '#hdial&mRvalue=' + '9'.repeat(5000), chart: null, edge: null, told: true },
    ];
    for (const { hash, chart, edge, told, mRvalue, address } of cases) {
      const name = hash.slice(0, 80);
      const errors = [];
      const onError = (error) => errors.push(String(error));
      page.on('pageerror', onError);
      await open(hash);
      await page.evaluate(() => document.querySelector('dialog[open]')?.close('ok'));
      const state = await page.evaluate(() => ({ shown: window.nomogramPage.shown(),
        edge: window.nomogramPage.edge()?.values ?? null, hacked: window.hacked,
        images: document.querySelectorAll('img:not(#area-svg, #page-icon)').length,
        status: document.getElementById('status').textContent,
        mRvalue: document.querySelector('input[data-field="mRvalue"]').value }));
      if (mRvalue !== undefined) assert.equal(state.mRvalue, mRvalue, name);
      // The address of what is shown, as the page now holds it.
      if (address !== undefined) {
        assert.equal(await page.evaluate(() => location.hash), address, name);
      }
      assert.equal(state.shown?.chart ?? null, chart, name);
      assert.equal(state.edge, edge, name);
      assert.equal(state.status !== '', told, `${name}: ${state.status}`);
      assert.equal(state.hacked, undefined, name);
      assert.equal(state.images, 0, name);
      // The page still draws.
      await setFields(defaults);
      await clickChart('vdial');
      await page.evaluate(() => document.querySelector('dialog[open]')?.close('ok'));
      assert.ok((await canvasRgb()).equals(pngPixels(nativePng('vdial', defaults)).rgb), name);
      page.off('pageerror', onError);
      assert.deepEqual(errors, [], name);
    }
  });

  // The page's folder served over http at /nomogram/, as a host serves it, recording every request;
  // `served` is the page's address there.
  async function servePage() {
    const asked = [];
    const types = { '.js': 'text/javascript', '.css': 'text/css', '.html': 'text/html',
      '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json' };
    const server = createServer((request, response) => {
      asked.push(request.url);
      const name = path.basename(new URL(request.url, 'http://host').pathname) || 'index.html';
      try {
        const bytes = readFileSync(path.join(webDir, name));
        response.setHeader('Content-Type', types[path.extname(name)] ?? 'application/octet-stream');
        response.end(bytes);
      } catch {
        response.statusCode = 404;
        response.end();
      }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return { asked, server,
      served: `http://127.0.0.1:${server.address().port}/nomogram/index.html` };
  }

  // Every request the server gets is for a file of the page.
  test('the page asks for nothing outside its folder, not even an icon', async () => {
    const { asked, server, served } = await servePage();
    try {
      await page.goto('about:blank');
      await page.goto(served + hdialAddress);
      await page.waitForSelector('body[data-ready="true"]');
      await new Promise((resolve) => setTimeout(resolve, 500));
      const outside = asked.filter((url) => !url.startsWith('/nomogram/'));
      assert.deepEqual(outside, []);
      assert.ok(asked.includes('/nomogram/favicon.svg') &&
        asked.includes('/nomogram/manifest.webmanifest'), asked.join(' '));
    } finally {
      server.close();
    }
  });

  // Once opened over http the page opens again without the network, and draws.
  test('the page works offline once opened, and its manifest names it and its icon',
    { skip: engine.lacks.offline }, async () => {
      const context = await browser.createBrowserContext();
      const { server, served } = await servePage();
      const offline = await context.newPage();
      try {
        await offline.goto(served + hdialAddress);
        await offline.waitForSelector('body[data-ready="true"]');
        await offline.evaluate(() => navigator.serviceWorker.ready);
        const manifest = await offline.evaluate(async () =>
          (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
        assert.equal(manifest.name, 'nomogram');
        assert.ok(manifest.icons.some((icon) => icon.src === 'favicon.svg'));
        server.close();
        await offline.setOfflineMode(true);
        await offline.goto('about:blank');
        await offline.goto(served + '#vdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60');
        await offline.waitForSelector('body[data-ready="true"]');
        assert.equal((await offline.evaluate(() => window.nomogramPage.shown()))?.chart, 'vdial');
      } finally {
        server.close();
        await context.close();
      }
    });

  // The "Dial template..." dialog: it starts from the pinned value of a dial's chart, says what is
  // wrong with its fields, and saves the bytes `nomogram dial` writes for the same fields.

  // Pins the edge's left end on the chart and presses D there.
  async function openDialog(address) {
    await open('#' + address);
    await page.focus('#edge');
    await page.keyboard.press('p');
    await page.keyboard.press('d');
    await page.waitForSelector('#dial-template[open]');
  }

  function dialFields() {
    return page.$$eval('#dial-fields input, #dial-fields select', (inputs) =>
      Object.fromEntries(inputs.map((input) => [input.id.replace('dial-', ''), input.value])));
  }

  async function setDialFields(fields) {
    await page.evaluate((wanted) => {
      for (const [name, value] of Object.entries(wanted)) {
        const input = document.getElementById('dial-' + name);
        input.value = value;
        input.dispatchEvent(new Event('input', { bubbles: true }));
      }
    }, fields);
  }

  test('the dialog starts from the pinned value of a dial chart', chromiumOnly, async () => {
    const cases = [
      ['hdial&edge=40,3', { kind: 'horizontal', latitude: '40' }],
      ['vdial&edge=52,3', { kind: 'vertical', latitude: '52' }],
      ['anaXY&edge=35,3', { kind: 'analemmatic', latitude: '35' }],
    ];
    for (const [address, wanted] of cases) {
      await openDialog(address);
      const fields = await dialFields();
      assert.equal(fields.kind, wanted.kind, address);
      assert.equal(fields.latitude, wanted.latitude, address);
      assert.equal(await page.$eval('#dial-problem', (p) => p.textContent), '', address);
      assert.ok(await page.$eval('#dial-preview img', (image) => image.src), address);
    }
  });

  test('a field the model refuses says why, and nothing can be saved', chromiumOnly, async () => {
    await openDialog('hdial&edge=40,3');
    await setDialFields({ latitude: 'forty' });
    assert.equal(await page.$eval('#dial-problem', (p) => p.textContent),
      'The latitude must be a decimal number such as 40, 3.5 or -2.');
    assert.equal(await page.$eval('#dial-save-svg', (button) => button.disabled), true);
    assert.equal(await page.$eval('#dial-preview', (preview) => preview.children.length), 0);
    await setDialFields({ latitude: '0' });
    assert.match(await page.$eval('#dial-problem', (p) => p.textContent),
      /^a horizontal dial needs a latitude/);
  });

  test('Save writes the bytes nomogram dial writes for the same fields', chromiumOnly, async () => {
    await openDialog('vdecSH&edge=45,30');
    assert.deepEqual({ ...(await dialFields()), size: '' }, {
      kind: 'declining', latitude: '45', declination: '0', facing: 'east', size: '',
      paper: 'a4', every: '60', place: '' });
    await setDialFields({ latitude: '-33.9', declination: '-35.5', size: '70', paper: 'letter',
      every: '15', place: 'Cape Town' });
    const written = mkdtempSync(path.join(tmpdir(), 'nomogram-dial-native-'));
    try {
      for (const format of ['svg', 'pdf']) {
        const file = await download(`#dial-save-${format}`, `declining-dial.${format}`);
        const output = path.join(written, `dial.${format}`);
        const run = spawnSync(native, ['dial', 'declining', '--latitude', '-33.9', '--declination',
          '-35.5', '--size', '70', '--paper', 'letter', '--every', '15', '--place', 'Cape Town',
          '-o', output]);
        assert.equal(run.status, 0, run.stderr.toString());
        assert.ok(file.equals(readFileSync(output)), format);
      }
    } finally {
      rmSync(written, { recursive: true, force: true });
    }
  });
});
