// The charts, in the registry's order, as the command line under node names them when asked for
// one that does not exist: the tests cover whatever the registry holds.
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { webDir } from './paths.mjs';

function registryCharts() {
  const answer = spawnSync(process.execPath, [path.join(webDir, 'nomogram.js'), 'render',
    'no-such-chart'], { encoding: 'utf8' });
  const list = answer.stderr.match(/the charts are: (.*)$/m);
  if (!list) throw new Error(`no list of charts in: ${answer.stderr}`);
  return list[1].split(', ');
}

export const charts = registryCharts();
