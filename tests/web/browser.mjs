// What every browser test starts from: the built page's folder, the installed
// Chromium (or a skip where there is none), and Chromium launched headless
// with WebGL 2 in software.
import { accessSync, constants, existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const pageFolder = process.env.MECHSHIFT_WEB_OUT ?? path.join(here, '..', '..', 'build-web');
const kSkip = 77;

// The browser: $MECHSHIFT_CHROMIUM, else the first Chromium on PATH.
function findChromium() {
  if (process.env.MECHSHIFT_CHROMIUM) return process.env.MECHSHIFT_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(folder, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {}
    }
  }
  return null;
}

// Chromium's path. Exits 77 (a skip for CTest) when none is installed, saying
// what was not tested, and 1 when the page has not been built.
export function chromiumOrSkip(what) {
  const chromiumPath = findChromium();
  if (!chromiumPath) {
    console.log(`SKIPPED: no chromium on PATH (scripts/install-deps installs it); ${what} was not tested`);
    process.exit(kSkip);
  }
  if (!existsSync(path.join(pageFolder, 'mechshift.wasm'))) {
    console.error(`no page in ${pageFolder}: run scripts/build-web first`);
    process.exit(1);
  }
  return chromiumPath;
}

export async function launchChromium(chromiumPath) {
  const { chromium } = await import('playwright-core');
  return chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: [
      // WebGL 2 in software, on machines without a GPU.
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--disable-gpu',
      // Nothing but the page's own server is reachable here.
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}
