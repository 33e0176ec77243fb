// The web edition's figures: what the page's files weigh as a static host serves them (gzip) and
// what their parts weigh, from opening the page to the first chart drawn, and the time of a click
// per chart beside the native raster's and the native window's: the click's own work, and until
// the browser has made the frame that shows the chart. A benchmark, run by
// scripts/benchmark-web.sh; no test depends on its times.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { gunzipSync, gzipSync } from 'node:zlib';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { webDir } from './paths.mjs';

// The subset of the chart font the page carries (cmake/chart_font_subset.cmake), as the web
// edition's build made it.
const chartFont = process.env.NOMOGRAM_CHART_FONT ||
  path.join(webDir, '../web-build/chart_font_subset.ttf');
const chartBenchmark = process.env.NOMOGRAM_CHART_BENCHMARK;
const windowBenchmark = process.env.NOMOGRAM_WINDOW_BENCHMARK;

const gzipped = (bytes) => gzipSync(bytes, { level: 9 }).length;
const kB = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

function weights() {
  const pageFiles = ['index.html', 'page.js', 'page.css', 'dial_template.js', 'dial_template.css',
    'nomogram-page.js', 'favicon.svg', 'manifest.webmanifest', 'service-worker.js'];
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

  // nomogram-page.js: the module's JavaScript, then its WebAssembly as a gzip stream in base64,
  // then what starts compiling it.
  const script = readFileSync(path.join(webDir, 'nomogram-page.js'), 'latin1');
  const marker = '\nvar nomogramWasm = "';
  const at = script.indexOf(marker);
  if (at < 0) {
    console.log('nomogram-page.js holds no gzip stream of the WebAssembly');
    return;
  }
  const end = script.indexOf('"', at + marker.length);
  const glue = Buffer.from(script.slice(0, at) + script.slice(end + 1), 'latin1');
  const base64 = script.slice(at + marker.length, end);
  const stream = Buffer.from(base64, 'base64');
  const wasm = gunzipSync(stream);
  const served = gzipped(Buffer.from(script.slice(at, end + 1), 'latin1'));
  console.log(`  its JavaScript: ${kB(glue.length)}, ${kB(gzipped(glue))} gzipped`);
  console.log(`  its WebAssembly: ${kB(wasm.length)}, ${kB(stream.length)} as the gzip stream ` +
    `inside, ${kB(served)} served (base64 adds ${kB(served - stream.length)})`);
  if (existsSync(chartFont)) {
    const font = readFileSync(chartFont);
    // The optimiser splits the font's data where it holds runs of zeros, and drops them: nine in
    // ten of its pieces of 64 bytes are still there (of another font, next to none).
    let pieces = 0;
    let piecesFound = 0;
    for (let at = 0; at + 64 <= font.length; at += 64, ++pieces) {
      if (wasm.indexOf(font.subarray(at, at + 64)) >= 0) ++piecesFound;
    }
    const found = piecesFound >= 0.9 * pieces;
    const inside = found ? 'inside' : 'NOT FOUND inside';
    const fontGzip = gzipped(font);
    console.log(`    the chart font's subset (${inside}): ${kB(font.length)}, about ` +
      `${kB(fontGzip)} of the stream; the code and the rest: ${kB(wasm.length - font.length)}, ` +
      `about ${kB(stream.length - fontGzip)}`);
  }
}

// Microseconds of a raster per chart from the native build's chart_benchmark.
// Microseconds per chart from a Google Benchmark program: `kind` is the prefix of its names, and
// `time` the processor's or the wall clock's.
function nativeTimes(program, kind, time) {
  if (!program || !existsSync(program)) return null;
  // Standard error left out: the window's toolkit talks there about the machine's set-up.
  const json = JSON.parse(execFileSync(program, [`--benchmark_filter=^${kind}/`,
    '--benchmark_format=json', '--benchmark_min_time=0.2'],
  { maxBuffer: 1 << 24, stdio: ['ignore', 'pipe', 'ignore'] }));
  const times = {};
  for (const run of json.benchmarks) {
    const factor = { ns: 1e-3, us: 1, ms: 1e3 }[run.time_unit];
    times[run.name.replace(`${kind}/`, '').replace('/real_time', '')] = run[time] * factor;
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
// The core's part of a click: the chart drawn on the raster and its pixels handed over, on a
// module of its own. First each chart's first drawing; then, with every chart drawn ten times
// over so that the browser has optimised the code and the sines and logarithms are remembered,
// each chart ten times in a row per sample (the browser's clock counts tenths of a millisecond).
const [core, coreFirsts] = await page.evaluate(async (names) => {
  const module = await createNomogram();
  const fields = {};
  for (const field of module.pageLayout().fields) fields[field.name] = field.initial;
  const firsts = {};
  for (const name of names) {
    const before = performance.now();
    module.drawChart(name, fields);
    firsts[name] = performance.now() - before;
  }
  for (let round = 0; round < 10; ++round) {
    for (const name of names) module.drawChart(name, fields);
  }
  const times = {};
  for (const name of names) {
    for (let sample = 0; sample < 7; ++sample) {
      const before = performance.now();
      for (let run = 0; run < 10; ++run) module.drawChart(name, fields);
      (times[name] ??= []).push((performance.now() - before) / 10);
    }
  }
  return [times, firsts];
}, charts);
await browser.close();

const native = nativeTimes(chartBenchmark, 'raster', 'cpu_time');
const windowClicks = nativeTimes(windowBenchmark, 'click', 'real_time');
console.log('per chart, median milliseconds: a click in the page (its handler: drawn and put on ' +
  'the canvas), to the frame that shows it, the core\'s draw in WebAssembly' +
  (native ? ', the native raster and the core over it' : '') +
  (windowClicks ? ', a click in the native window and the page\'s over it' : ''));
for (const chart of charts) {
  const click = median(clicks[chart]);
  const coreMs = median(core[chart]);
  let line = `  ${chart}: ${click.toFixed(1)} ${median(frames[chart]).toFixed(1)} ` +
    `${coreMs.toFixed(2)}`;
  if (native && native[chart]) {
    line += ` ${(native[chart] / 1000).toFixed(2)} ×${(coreMs / (native[chart] / 1000)).toFixed(1)}`;
  }
  if (windowClicks && windowClicks[chart]) {
    const windowMs = windowClicks[chart] / 1000;
    line += ` ${windowMs.toFixed(2)} ×${(click / windowMs).toFixed(1)}`;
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
if (windowClicks) {
  const windowMs = charts.map((c) => windowClicks[c] / 1000).filter((t) => t);
  console.log(`a click in the native window, until it has painted the chart (offscreen): ` +
    `${Math.min(...windowMs).toFixed(2)}–${Math.max(...windowMs).toFixed(2)} ms, median ` +
    `${median(windowMs).toFixed(2)} ms`);
}
