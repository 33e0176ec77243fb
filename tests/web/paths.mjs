// Where the programs under test are: the native build and the web edition, from the checkout's
// build/ unless the environment names others.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const native = process.env.NOMOGRAM_NATIVE || path.join(root, 'build/nomogram');
export const webDir = process.env.NOMOGRAM_WEB_DIR || path.join(root, 'build/web');
