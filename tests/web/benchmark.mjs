// The web edition's figures: what the page's files weigh as a static host serves them (gzip) and
// what their parts weigh, from opening the page to the first chart drawn, and the time of a click
// per chart beside the native raster's: the click's own work, and until the browser has made the
// frame that shows the chart. A benchmark, run by scripts/benchmark-web.sh; no test depends on its
// times.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { gunzipSync, gzipSync } from 'node:zlib';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { webDir } from './paths.mjs';

const chartFont = process.env.NOMOGRAM_CHART_FONT ||
  '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf';
const chartBenchmark = process.env.NOMOGRAM_CHART_BENCHMARK;

const gzipped = (bytes) => gzipSync(bytes, { level: 9 }).length;
const kB = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

function weights() {
  const pageFiles = ['index.html', 'page.js', 'page.css', 'nomogram-page.js'];
  let total = 0;
  let totalGzip = 0;
  for (const file of pageFiles) {
    const bytes = readFileSync(path.join(webDir, file));
    const gzip = gzipped(bytes);
    total += bytes.length;
    totalGzip += gzip;
    console.log(`${file}: ${kB(bytes.length)}, ${kB(gzip)} gzipped`);
  }
  console.log(`the page: ${kB(total)}, ${kB(totalGzip)} gzipped`);

  // nomogram-page.js: the module's JavaScript, then its WebAssembly as a gzip stream in base64.
  const script = readFileSync(path.join(webDir, 'nomogram-page.js'), 'latin1');
  const marker = '\nvar nomogramWasm = "';
  const at = script.indexOf(marker);
  if (at < 0) {
    console.log('nomogram-page.js holds no gzip stream of the WebAssembly');
    return;
  }
  const glue = Buffer.from(script.slice(0, at), 'latin1');
  const base64 = script.slice(at + marker.length, script.indexOf('"', at + marker.length));
  const stream = Buffer.from(base64, 'base64');
  const wasm = gunzipSync(stream);
  const served = gzipped(Buffer.from(script.slice(at), 'latin1'));
  console.log(`  its JavaScript: ${kB(glue.length)}, ${kB(gzipped(glue))} gzipped`);
  console.log(`  its WebAssembly: ${kB(wasm.length)}, ${kB(stream.length)} as the gzip stream ` +
    `inside, ${kB(served)} served (base64 adds ${kB(served - stream.length)})`);
  if (existsSync(chartFont)) {
    const font = readFileSync(chartFont);
    // The optimiser may split the font's data where it holds zeros: a piece of it and its end.
    const found = wasm.indexOf(font.subarray(4096, 4352)) >= 0 &&
      wasm.indexOf(font.subarray(font.length - 256)) >= 0;
    const inside = found ? 'inside' : 'NOT FOUND inside';
    const fontGzip = gzipped(font);
    console.log(`    the chart font (${inside}): ${kB(font.length)}, about ${kB(fontGzip)} of the ` +
      `stream; the code and the rest: ${kB(wasm.length - font.length)}, about ` +
      `${kB(stream.length - fontGzip)}`);
  }
}

// Microseconds of a raster per chart from the native build's chart_benchmark.
function nativeRaster() {
  if (!chartBenchmark || !existsSync(chartBenchmark)) return null;
  const json = JSON.parse(execFileSync(chartBenchmark, ['--benchmark_filter=^raster/',
    '--benchmark_format=json', '--benchmark_min_time=0.2'], { maxBuffer: 1 << 24 }));
  const times = {};
  for (const run of json.benchmarks) {
    const factor = { ns: 1e-3, us: 1, ms: 1e3 }[run.time_unit];
    times[run.name.replace('raster/', '')] = run.cpu_time * factor;
  }
  return times;
}

weights();

const browser = await puppeteer.launch({
  executablePath: process.env.NOMOGRAM_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox'],
});
const page = await browser.newPage();
await page.setViewport({ width: 1200, height: 900, deviceScaleFactor: 1 });
// When the WebAssembly is compiled and instantiated, and when the page says it is ready (its first
// chart drawn), as the page opens.
await page.evaluateOnNewDocument(() => {
  new MutationObserver(() => {
    if (document.body?.dataset.ready === 'true') window.readyMs ??= performance.now();
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      const started = original.apply(this, args);
      started.then(() => { window.wasmStartedMs ??= performance.now(); });
      return started;
    };
  }
});
const url = pathToFileURL(path.join(webDir, 'index.html')).href;
const firsts = [];
const started = [];
for (let run = 0; run < 9; ++run) {
  await page.goto('about:blank');
  await page.goto(url + '#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60');
  await page.waitForSelector('body[data-ready="true"]');
  const [first, wasm] = await page.evaluate(() => [window.readyMs, window.wasmStartedMs]);
  firsts.push(first);
  started.push(wasm);
}
console.log(`first chart drawn after opening (from file://, 9 openings): median ` +
  `${median(firsts).toFixed(0)} ms, slowest ${Math.max(...firsts).toFixed(0)} ms; the ` +
  `WebAssembly running after ${median(started).toFixed(0)} ms`);

const charts = await page.$$eval('#panel button', (buttons) =>
  buttons.map((b) => b.dataset.name).filter((name) => name));
// From the click's event to the frame that shows the chart: taken before the page's own handler,
// and read once the browser has painted that frame (the task after the frame's callbacks). Frames
// come at the screen's rate, 60 Hz headless, so this includes the wait for the next one: the same
// wait with nothing to draw is measured beside it.
const idleFrameMs = median(await page.evaluate(async () => {
  const waits = [];
  for (let i = 0; i < 45; ++i) {
    // At any moment between two frames, as a click comes.
    await new Promise((done) => setTimeout(done, Math.random() * 17));
    const from = performance.now();
    await new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
    waits.push(performance.now() - from);
  }
  return waits;
}));
await page.evaluate(() => {
  window.addEventListener('click', () => {
    const clicked = performance.now();
    window.frameMs = null;
    requestAnimationFrame(() => setTimeout(() => { window.frameMs = performance.now() - clicked; }));
  }, true);
});
const clicks = {};
const frames = {};
for (let round = 0; round < 7; ++round) {
  for (const chart of charts) {
    await page.click(`#control-${chart}`);
    await page.waitForFunction(() => window.frameMs !== null);
    const [drawMs, frameMs] = await page.evaluate(() =>
      [window.nomogramPage.lastDrawMs, window.frameMs]);
    (clicks[chart] ??= []).push(drawMs);
    (frames[chart] ??= []).push(frameMs);
  }
}
// The core's part of a click: the chart drawn on the raster and its pixels handed over, timed on
// a module of its own once its code is warm and the sines and logarithms of the chart are
// remembered; its first drawing of each chart apart.
const [core, coreFirsts] = await page.evaluate(async (names) => {
  const module = await createNomogram();
  const fields = {};
  for (const field of JSON.parse(module.layoutJson()).fields) fields[field.name] = field.initial;
  const times = {};
  const firsts = {};
  for (const name of names) {
    for (let run = 0; run < 25; ++run) {
      const before = performance.now();
      module.drawChart(name, fields);
      const after = performance.now();
      if (run === 0) firsts[name] = after - before;
      if (run >= 5) (times[name] ??= []).push(after - before);
    }
  }
  return [times, firsts];
}, charts);
await browser.close();

const native = nativeRaster();
console.log('per chart, median milliseconds: a click in the page (its handler: drawn and put on ' +
  'the canvas), to the frame that shows it, the core\'s draw in WebAssembly' +
  (native ? ', the native raster, and the click over it' : ''));
for (const chart of charts) {
  const click = median(clicks[chart]);
  let line = `  ${chart}: ${click.toFixed(1)} ${median(frames[chart]).toFixed(1)} ` +
    `${median(core[chart]).toFixed(2)}`;
  if (native && native[chart]) {
    line += ` ${(native[chart] / 1000).toFixed(2)} ×${(click / (native[chart] / 1000)).toFixed(0)}`;
  }
  console.log(line);
}
const allClicks = Object.values(clicks).flat();
const allFrames = Object.values(frames).flat();
console.log(`a click (${allClicks.length} clicks over ${charts.length} charts): its handler ` +
  `median ${median(allClicks).toFixed(1)} ms, slowest ${Math.max(...allClicks).toFixed(1)} ms; ` +
  `to the frame that shows the chart median ${median(allFrames).toFixed(1)} ms, slowest ` +
  `${Math.max(...allFrames).toFixed(1)} ms (the next frame with nothing drawn: ` +
  `${idleFrameMs.toFixed(1)} ms)`);
const firstClicks = charts.map((chart) => clicks[chart][0]);
console.log(`a chart's first click in the page (its code not yet optimised by the browser, its ` +
  `sines and logarithms not yet remembered): its handler median ${median(firstClicks).toFixed(1)} ` +
  `ms, slowest ${Math.max(...firstClicks).toFixed(1)} ms`);
const allCore = Object.values(core).flat();
console.log(`the core's part: median ${median(allCore).toFixed(2)} ms, per chart ` +
  `${Math.min(...charts.map((c) => median(core[c]))).toFixed(2)}–` +
  `${Math.max(...charts.map((c) => median(core[c]))).toFixed(2)} ms`);
const firstCore = Object.values(coreFirsts);
console.log(`the core's first drawing of each chart, on a module of its own: median ` +
  `${median(firstCore).toFixed(2)} ms, per chart ${Math.min(...firstCore).toFixed(2)}–` +
  `${Math.max(...firstCore).toFixed(2)} ms`);
if (native) {
  const nativeMs = charts.map((c) => native[c] / 1000).filter((t) => t);
  console.log(`the native raster: ${Math.min(...nativeMs).toFixed(2)}–` +
    `${Math.max(...nativeMs).toFixed(2)} ms`);
}
