// The page's Print of a dial template: on pages of the template's paper, as many as the PDF of
// `nomogram dial` takes for a sheet larger than the paper, and at true scale, the first page's
// 100 mm scale bar 100 mm long as poppler draws the browser's PDF.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { desktopViewport, forEachBrowser, openPage, startBrowser } from './browser.mjs';
import { native } from './paths.mjs';

// Ten pixels a millimetre.
const dpi = 254;

// The sizes of a PDF's pages in points, [width, height], as poppler reads them.
function pdfPageSizes(pdf) {
  const ran = spawnSync('pdfinfo', ['-f', '1', '-l', '1000', pdf], { encoding: 'utf8' });
  assert.equal(ran.status, 0, String(ran.error ?? ran.stderr));
  return [...ran.stdout.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts/gm)]
    .map((match) => [Number(match[1]), Number(match[2])]);
}

// A binary PGM's pixels; its header may hold comments.
function pgmPixels(bytes) {
  const header = bytes.toString('latin1', 0, 512)
    .match(/^P5(?:\s+|#[^\n]*\n)+(\d+)(?:\s+|#[^\n]*\n)+(\d+)(?:\s+|#[^\n]*\n)+255\s/);
  assert.ok(header, 'a binary PGM');
  return { width: Number(header[1]), height: Number(header[2]),
    gray: bytes.subarray(header[0].length) };
}

// The longest run of dark pixels along a row: { start, length }.
function darkRun(picture, row) {
  let best = { start: 0, length: 0 };
  for (let x = 0; x < picture.width;) {
    if (picture.gray[row * picture.width + x] >= 128) {
      ++x;
      continue;
    }
    const start = x;
    while (x < picture.width && picture.gray[row * picture.width + x] < 128) ++x;
    if (x - start > best.length) best = { start, length: x - start };
  }
  return best;
}

forEachBrowser((engine) => {
  let browser;
  let page;
  let work;

  before(async () => {
    work = mkdtempSync(path.join(tmpdir(), 'nomogram-dial-print-'));
    ({ browser, page } = await startBrowser(engine, {}, desktopViewport));
  });

  after(async () => {
    await browser?.close();
    rmSync(work, { recursive: true, force: true });
  });

  // What Print prints for the fields, printed by the browser to a PDF.
  async function printed(fields) {
    await openPage(page, '#sunRiseSet');
    await page.focus('#edge');
    await page.keyboard.press('d');
    await page.waitForSelector('#dial-template[open]');
    const html = await page.evaluate((wanted) => {
      for (const [name, value] of Object.entries(wanted)) {
        const input = document.getElementById('dial-' + name);
        input.value = value;
        input.dispatchEvent(new Event('input', { bubbles: true }));
      }
      return window.nomogramDialTemplate.printDocument();
    }, fields);
    assert.ok(html, 'a template to print');
    const sheet = await browser.newPage();
    try {
      await sheet.setContent(html);
      return Buffer.from(await sheet.pdf({ preferCSSPageSize: true }));
    } finally {
      await sheet.close();
    }
  }

  function nativePages(args) {
    const pdf = path.join(work, 'native.pdf');
    const ran = spawnSync(native, ['dial', ...args, '-o', pdf], { encoding: 'utf8' });
    assert.equal(ran.status, 0, ran.stderr);
    return pdfPageSizes(pdf).length;
  }

  async function printedPdf(fields) {
    const pdf = path.join(work, 'printed.pdf');
    writeFileSync(pdf, await printed(fields));
    return pdf;
  }

  test('a sheet larger than the paper prints on every page the PDF takes', async () => {
    const cases = [
      [{ kind: 'horizontal', latitude: '40', size: '', paper: 'a4' }, [210, 297],
        ['horizontal', '--latitude', '40', '--paper', 'a4']],
      [{ kind: 'horizontal', latitude: '40', size: '180', paper: 'a4' }, [210, 297],
        ['horizontal', '--latitude', '40', '--size', '180', '--paper', 'a4']],
      [{ kind: 'declining', latitude: '40', declination: '20', size: '250', paper: 'letter' },
        [215.9, 279.4],
        ['declining', '--latitude', '40', '--declination', '20', '--size', '250', '--paper',
          'letter']],
    ];
    for (const [fields, paperMm, args] of cases) {
      const sizes = pdfPageSizes(await printedPdf(fields));
      const expected = nativePages(args);
      assert.equal(sizes.length, expected, JSON.stringify(fields));
      for (const [width, height] of sizes) {
        // Points, to a point: the browser rounds the page's size.
        assert.ok(Math.abs(width - paperMm[0] * 72 / 25.4) <= 1, `${width} pt wide`);
        assert.ok(Math.abs(height - paperMm[1] * 72 / 25.4) <= 1, `${height} pt high`);
      }
    }
  });

  test('the first page is at true scale: its scale bar is 100 mm', async () => {
    const pdf = await printedPdf({ kind: 'horizontal', latitude: '40', size: '', paper: 'a4' });
    const svg = spawnSync(native, ['dial', 'horizontal', '--latitude', '40', '--paper', 'a4',
      '--format', 'svg'], { encoding: 'utf8' }).stdout;
    const [, x, y] = svg.match(/data-name="scale-bar" d="M([\d.]+) ([\d.]+) L/).map(Number);
    const out = path.join(work, 'page');
    const ran = spawnSync('pdftoppm', ['-gray', '-r', String(dpi), '-f', '1', '-l', '1',
      '-singlefile', pdf, out], { encoding: 'utf8' });
    assert.equal(ran.status, 0, String(ran.error ?? ran.stderr));
    const bar = darkRun(pgmPixels(readFileSync(out + '.pgm')), Math.round(y * 10));
    // Within half a millimetre, the bar's width included.
    assert.ok(Math.abs(bar.length - 1000) <= 5, `the bar is ${bar.length / 10} mm`);
    assert.ok(Math.abs(bar.start - x * 10) <= 5, `the bar starts at ${bar.start / 10} mm`);
  });
});
