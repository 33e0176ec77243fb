// The page printed from each browser, as three PDF readers draw the PDF: the chart's ink is there,
// 170 mm wide, and a straight edge laid on the chart lies on its graduations.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { forEachBrowser, openPage, startBrowser } from './browser.mjs';

const hdialAddress = '#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60';
const dpi = 300;
const mmPerPixel = 25.4 / dpi;
// The chart area's 680 pixels are 170 mm.
const mmPerUnit = 170 / 680;

// Each reader writes the PDF's first page as a binary PPM at `dpi`.
const readers = {
  poppler: (pdf, out) => ['pdftoppm', ['-r', dpi, '-f', 1, '-l', 1, '-singlefile', pdf,
    out.replace(/\.ppm$/, '')]],
  ghostscript: (pdf, out) => ['gs', ['-q', '-dSAFER', '-dBATCH', '-dNOPAUSE', '-sDEVICE=ppmraw',
    `-r${dpi}`, '-dFirstPage=1', '-dLastPage=1', `-sOutputFile=${out}`, pdf]],
  mupdf: (pdf, out) => ['mutool', ['draw', '-q', '-r', dpi, '-o', out, pdf, '1']],
};

// A binary PPM's pixels; its header may hold comments.
function ppmPixels(bytes) {
  const header = bytes.toString('latin1', 0, 512)
    .match(/^P6(?:\s+|#[^\n]*\n)+(\d+)(?:\s+|#[^\n]*\n)+(\d+)(?:\s+|#[^\n]*\n)+255\s/);
  assert.ok(header, 'a binary PPM');
  return { width: Number(header[1]), height: Number(header[2]),
    rgb: bytes.subarray(header[0].length) };
}

// The pixels of colour near `wanted`, as [x, y] in the picture.
function pixelsOf(picture, wanted, tolerance) {
  const found = [];
  const { width, height, rgb } = picture;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const at = (y * width + x) * 3;
      if (Math.abs(rgb[at] - wanted[0]) <= tolerance &&
          Math.abs(rgb[at + 1] - wanted[1]) <= tolerance &&
          Math.abs(rgb[at + 2] - wanted[2]) <= tolerance) {
        found.push([x, y]);
      }
    }
  }
  return found;
}

// The chart's frame is a square of the colour (100, 0, 0) through the middles of the chart
// area's pixels 15 and 665: its left and right sides are the columns with most of its pixels.
function frameSides(framePixels) {
  const columns = new Map();
  for (const [x] of framePixels) columns.set(x, (columns.get(x) ?? 0) + 1);
  const tall = [...columns].filter(([, count]) => count > 1000).map(([x]) => x);
  assert.ok(tall.length > 0, 'no side of the frame');
  const left = tall.filter((x) => x < Math.min(...tall) + 10);
  const right = tall.filter((x) => x > Math.max(...tall) - 10);
  const middle = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
  const rows = framePixels.filter(([x]) => left.includes(x)).map(([, y]) => y);
  return { left: middle(left), right: middle(right), top: Math.min(...rows) };
}

// From a desktop's screen and from a phone's, whose chart is shown smaller and sharper.
const cases = [
  { withEdge: false, screen: { width: 1280, height: 900, deviceScaleFactor: 1 } },
  { withEdge: true, screen: { width: 1280, height: 900, deviceScaleFactor: 1 } },
  { withEdge: true, screen: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true } },
];

forEachBrowser((engine) => {
  let browser;
  let page;
  let work;

  before(async () => {
    work = mkdtempSync(path.join(tmpdir(), 'nomogram-print-'));
    ({ browser, page } = await startBrowser(engine));
  });

  after(async () => {
    await browser?.close();
    rmSync(work, { recursive: true, force: true });
  });

  for (const { withEdge, screen } of cases) {
    test(`printed ${withEdge ? 'with' : 'without'} a straight edge from a screen ` +
      `${screen.width} px wide, in each PDF reader`,
      { skip: screen.hasTouch && engine.lacks.touch }, async () => {
        await page.setViewport(screen);
        await openPage(page, hdialAddress + (withEdge ? '&edge=40,3' : ''));
        // Where the edge's ends lie, in the chart area's pixels: on the graduations 40 and 3.
        const ends = await page.evaluate(() => {
          const { area } = window.nomogramPage.layout();
          const line = window.nomogramPage.edge()?.line ?? [];
          return [[line[0] - area.left, line[1] - area.top], [line[2] - area.left,
            line[3] - area.top]];
        });
        const pdf = path.join(work, 'chart.pdf');
        writeFileSync(pdf, await page.pdf({ format: 'A4' }));
        for (const [reader, command] of Object.entries(readers)) {
          const out = path.join(work, `${reader}.ppm`);
          const [program, args] = command(pdf, out);
          const ran = spawnSync(program, args.map(String), { encoding: 'utf8' });
          assert.equal(ran.status, 0, `${reader}: ${ran.error ?? ran.stderr}`);
          const picture = ppmPixels(readFileSync(out));
          const frame = frameSides(pixelsOf(picture, [100, 0, 0], 40));
          // The frame's sides are 650 of the chart's pixels apart: 162.5 mm.
          const frameMm = (frame.right - frame.left) * mmPerPixel;
          assert.ok(Math.abs(frameMm - 650 * mmPerUnit) <= 0.25, `${reader}: ${frameMm} mm`);
          // The scales' ink, red, is there: the chart was printed.
          const scaleInk = pixelsOf(picture, [255, 0, 0], 60).length;
          assert.ok(scaleInk > 2000, `${reader}: ${scaleInk} red pixels`);
          const edgePixels = pixelsOf(picture, [0, 102, 204], 70);
          if (!withEdge) {
            assert.equal(edgePixels.length, 0, reader);
            continue;
          }
          for (const [x, y] of ends) {
            const wanted = [frame.left + (x - 15.5) * mmPerUnit / mmPerPixel,
              frame.top + (y - 15.5) * mmPerUnit / mmPerPixel];
            const nearest = Math.min(...edgePixels.map(([px, py]) =>
              Math.hypot(px - wanted[0], py - wanted[1])));
            assert.ok(nearest * mmPerPixel <= 0.25,
              `${reader}: the edge lies ${nearest * mmPerPixel} mm from (${x}, ${y})`);
          }
        }
      });
  }
});
