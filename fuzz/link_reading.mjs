// The page's reading of a project link (share_link.js: base64url, then
// deflate-raw inflated in slices, then UTF-8 and JSON), fuzzed under node,
// whose DecompressionStream is zlib's as Chromium's is. The reading is the
// page's script itself, so it runs here rather than under libFuzzer.
//
// Every input must end in { json } or { error } ('too large', 'cut short',
// 'damaged'), within a bound that catches a freeze; 'too large' exactly
// where zlib inflates the data past the document limit; and a document read
// is what zlib inflates, at most the limit. Inputs are fragments ("v3.…").
// Seeds: fuzz/corpus/link_reading/, and link bombs of 100 MiB and 1.4 GB of
// spaces made here (the larger would take 1.86 MB in the corpus).
//
// Usage: node fuzz/link_reading.mjs RUNS SEED [ARTIFACTS]
import { readdirSync, readFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { constants, deflateRawSync, inflateRawSync } from 'node:zlib';
import { MAX_LINK, projectJson } from '../web/site/share_link.js';

const LIMIT = 1 << 20;
const BOUND_MS = 5000;
const [runs = 2000, seed = 1, artifacts = 'build/fuzz/artifacts/link_reading'] = process.argv.slice(2);

// A small generator of its own, so that a seed gives the same inputs everywhere.
let state = Number(seed) >>> 0 || 1;
const random = (n) => {
  state ^= state << 13; state >>>= 0;
  state ^= state >>> 17;
  state ^= state << 5; state >>>= 0;
  return state % n;
};

function bomb(mebibytes) {
  const block = deflateRawSync(Buffer.alloc(1 << 20, 32), { level: 9, finishFlush: constants.Z_SYNC_FLUSH });
  return Buffer.concat([...Array(mebibytes).fill(block), Buffer.from([0x03, 0x00])]);
}

const corpus = join(dirname(fileURLToPath(import.meta.url)), 'corpus', 'link_reading');
const seeds = readdirSync(corpus).map((name) => readFileSync(join(corpus, name), 'utf8').trim());
seeds.push(`v3.${bomb(100).toString('base64url')}`);
// Mutated, the largest would cost most of the time for nothing new: it is read once.
const largest = `v3.${bomb(1400).toString('base64url')}`;

// What zlib makes of the data: 'too large', the bytes, or null for data it refuses.
function zlibSays(packed) {
  try {
    return inflateRawSync(packed, { maxOutputLength: LIMIT + 1 });
  } catch (error) {
    return error.code === 'ERR_BUFFER_TOO_LARGE' ? 'too large' : null;
  }
}

function mutate(fragment) {
  const data = Buffer.from(fragment.slice(3), 'base64url');
  const bytes = Buffer.from(data);
  switch (random(5)) {
    case 0: if (bytes.length) bytes[random(bytes.length)] ^= 1 << random(8); break;
    case 1: return `v3.${bytes.subarray(0, random(bytes.length + 1)).toString('base64url')}`;
    case 2: {  // a range repeated: more of a bomb, or a stream that repeats
      const at = random(bytes.length + 1);
      const piece = bytes.subarray(at, at + random(2048));
      return `v3.${Buffer.concat([bytes.subarray(0, at), piece, piece, bytes.subarray(at)]).toString('base64url')}`;
    }
    case 3: {  // a character of the text that is no base64url, or one dropped
      const text = fragment.slice(3);
      const at = random(text.length + 1);
      return random(2) ? `v3.${text.slice(0, at)}${'=+/ .$'[random(6)]}${text.slice(at)}`
        : `v3.${text.slice(0, at)}${text.slice(at + 1)}`;
    }
    default: return `v3.${Buffer.concat([bytes, Buffer.from([random(256)])]).toString('base64url')}`;
  }
  return `v3.${bytes.toString('base64url')}`;
}

function fail(fragment, why) {
  mkdirSync(artifacts, { recursive: true });
  const file = join(artifacts, `failure-${Date.now()}`);
  writeFileSync(file, fragment);
  console.error(`property failed: ${why} (input in ${file})`);
  process.exit(1);
}

const counts = {};
for (let run = 0; run < Number(runs); run++) {
  const fragment = run < seeds.length ? seeds[run] : run === seeds.length ? largest : mutate(seeds[random(seeds.length)]);
  const start = performance.now();
  const result = await projectJson(fragment, MAX_LINK);
  const took = performance.now() - start;
  if (took > BOUND_MS) fail(fragment, `took ${Math.round(took)} ms`);
  const kind = result?.error ?? (result?.json !== undefined ? 'json' : 'none');
  counts[kind] = (counts[kind] ?? 0) + 1;
  if (!['json', 'too large', 'cut short', 'damaged'].includes(kind)) fail(fragment, `answered ${JSON.stringify(result)}`);
  if (fragment.length > MAX_LINK || !fragment.startsWith('v3.')) continue;
  const data = /^[A-Za-z0-9_-]*$/.test(fragment.slice(3)) ? Buffer.from(fragment.slice(3), 'base64url') : null;
  const zlib = data && zlibSays(data);
  if ((zlib === 'too large') !== (kind === 'too large')) fail(fragment, `zlib says ${zlib === 'too large' ? '' : 'not '}too large, the page ${kind}`);
  if (kind === 'json') {
    const bytes = Buffer.from(result.json, 'utf8');
    if (bytes.length > LIMIT) fail(fragment, `a document of ${bytes.length} bytes`);
    if (!zlib || zlib === 'too large' || !bytes.equals(zlib)) fail(fragment, 'the document is not what zlib inflates');
  }
}
console.log(`link_reading: ${runs} runs, ${JSON.stringify(counts)}`);
