// The two engines agree: the command line under node (build/web/nomogram.js) against the native
// program, stdout, stderr and exit status byte for byte, over every chart and a grid of fields.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { charts } from './charts.mjs';
import { native, webDir } from './paths.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const nodeCli = path.join(webDir, 'nomogram.js');

// Each case starts node and compiles the WebAssembly again, so the grid is kept small: the
// defaults, ordinary and extreme fields, a tie case of testType2 and a field that is no number.
const fieldSets = [
  [],
  ['--mRvalue', '40', '--bValue', '100', '--yDisp', '-100', '--vAngle', '30'],
  ['--mRvalue', '9', '--bValue', '-1', '--yDisp', '-248', '--vAngle', '35'],
  ['--mRvalue', '60', '--bValue', '300', '--yDisp', '-300', '--vAngle', '80'],
  ['--mRvalue', 'abc'],
];
const commands = [
  ['render', '--format', 'ops'],
  ['render', '--format', 'svg'],
  ['read', '--left', '40', '--right', '3'],
  ['table', '--left', '40'],
  ['table', '--right', '3', '--every', '--format', 'csv'],
];

// Cases known to differ today, one "chart fieldSet command" key a line, each with its reason:
// mended in the core, they are taken off the list.
const known = new Map(readFileSync(path.join(here, 'known-differences.txt'), 'utf8').split('\n')
  .filter((line) => line.trim() !== '' && !line.startsWith('#'))
  .map((line) => { const [key, reason] = line.split(' # '); return [key.trim(), reason]; }));

function run(file, args) {
  return new Promise((resolve) => {
    execFile(file, args, { encoding: 'buffer', maxBuffer: 64 << 20 }, (error, stdout, stderr) => {
      resolve({ status: error ? error.code : 0, stdout, stderr });
    });
  });
}

// At most two processes at once: the machines that run this have two cores.
async function inPairs(jobs) {
  const results = new Array(jobs.length);
  let next = 0;
  async function worker() {
    while (next < jobs.length) {
      const index = next++;
      results[index] = await jobs[index]();
    }
  }
  await Promise.all([worker(), worker()]);
  return results;
}

function same(a, b) {
  return a.status === b.status && a.stdout.equals(b.stdout) && a.stderr.equals(b.stderr);
}

for (const chart of charts) {
  test(`${chart}: node and native give the same bytes`, async (t) => {
    const cases = [];
    fieldSets.forEach((fields, fieldSet) => {
      for (const command of commands) {
        const args = [command[0], chart, ...fields, ...command.slice(1)];
        cases.push({ key: `${chart} ${fieldSet} ${command.join(' ')}`, args });
      }
    });
    const results = await inPairs(cases.map(({ args }) => async () =>
      [await run(native, args), await run(process.execPath, [nodeCli, ...args])]));
    const unexpected = [];
    cases.forEach(({ key, args }, index) => {
      const [nativeRun, nodeRun] = results[index];
      const equal = same(nativeRun, nodeRun);
      if (!equal && known.has(key)) {
        t.diagnostic(`known difference: ${key} (${known.get(key)})`);
      } else if (!equal) {
        unexpected.push(`nomogram ${args.join(' ')}\n--- native (${nativeRun.status})\n` +
          `${nativeRun.stdout}${nativeRun.stderr}\n--- node (${nodeRun.status})\n` +
          `${nodeRun.stdout}${nodeRun.stderr}`);
      } else if (known.has(key)) {
        t.diagnostic(`now identical, take it off known-differences.txt: ${key}`);
      }
    });
    if (process.env.NOMOGRAM_LIST_DIFFERENCES) {
      cases.forEach(({ key }, index) => {
        if (!same(...results[index])) console.log(`DIFFERS ${key}`);
      });
    }
    assert.deepEqual(unexpected, [], unexpected.join('\n'));
  });
}

// A dial's template: the same bytes from both, for each kind, both formats and papers, a southern
// site, finer lines, a place's text, and a refused site. The paper is named, or the C locale's
// taken, since the WebAssembly run time makes up a locale of its own.
const dials = [
  ['horizontal', '--latitude', '40', '--paper', 'a4'],
  ['horizontal', '--latitude', '40', '--format', 'pdf'],
  ['vertical', '--latitude', '51.5', '--place', 'Zürich <&> "quay"', '--paper', 'letter'],
  ['declining', '--latitude', '40', '--declination', '-30', '--every', '15', '--format', 'pdf'],
  ['declining', '--latitude', '-33.9', '--declination', '25'],
  ['polar', '--latitude', '40', '--size', '25', '--format', 'pdf', '--paper', 'letter'],
  ['meridian', '--latitude', '40', '--facing', 'west', '--size', '25'],
  ['analemmatic', '--latitude', '-33.9', '--size', '80', '--format', 'pdf'],
  ['analemmatic', '--latitude', '52', '--every', '30'],
  ['horizontal', '--latitude', '0'],
  ['declining', '--latitude', '40', '--declination', '95'],
];

test('dial templates: node and native give the same bytes', async () => {
  const env = { LC_ALL: 'C.UTF-8' };
  const runIn = (file, args) => new Promise((resolve) => {
    execFile(file, args, { encoding: 'buffer', maxBuffer: 64 << 20, env },
      (error, stdout, stderr) => resolve({ status: error ? error.code : 0, stdout, stderr }));
  });
  const results = await inPairs(dials.map((args) => async () =>
    [await runIn(native, ['dial', ...args]),
     await runIn(process.execPath, [nodeCli, 'dial', ...args])]));
  const unexpected = [];
  dials.forEach((args, index) => {
    const [nativeRun, nodeRun] = results[index];
    if (!same(nativeRun, nodeRun)) {
      unexpected.push(`nomogram dial ${args.join(' ')}: native ${nativeRun.status}, ` +
        `${nativeRun.stdout.length} bytes; node ${nodeRun.status}, ${nodeRun.stdout.length} bytes` +
        `\n${nativeRun.stderr}${nodeRun.stderr}`);
    }
  });
  assert.deepEqual(unexpected, [], unexpected.join('\n'));
  assert.ok(results.slice(0, 9).every(([nativeRun]) => nativeRun.status === 0 &&
    nativeRun.stdout.length > 1000), 'every good site gave a template');
  assert.ok(results.slice(9).every(([nativeRun]) => nativeRun.status === 2),
    'every refused site was refused');
});
