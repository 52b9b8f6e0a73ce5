// Links: a document in the URL's fragment, behind a format version. The page
// writes format 3, a project (the quote document, "mevrolt-quote/2") as
// deflate-raw in base64url. It reads every earlier format too: format 2, a
// project of "mevrolt-quote/1" as UTF-8 in base64url, and format 1, one
// form's settings document ("#v1.eyJtb2RlbCI6Mn0" holds {"model":2}) whose
// keys left out meant a fresh form's values. docs/formats.md lists them.

export const FORMAT = 'v1';
export const PROJECT_LINK = 'v3.';
export const OLD_PROJECT_LINK = 'v2.';
// Far more than any document of the form's settings needs (16 cameras with
// every key set are about 2,000 characters).
const MAX_FRAGMENT = 8192;

export function toBase64url(bytes) {
  let binary = '';
  for (const b of bytes) binary += String.fromCharCode(b);
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

export function fromBase64url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) return null;
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  // A plain loop: Uint8Array.from with a function took most of a second on
  // a link of 2 MiB, with the page still.
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// { json } for a fragment this page reads, or { error } with the one line
// that tells the user why it does not.
export function decodeFragment(fragment) {
  const unreadable = 'The link could not be read; the page shows the defaults.';
  if (fragment.length > MAX_FRAGMENT) return { error: unreadable };
  const dot = fragment.indexOf('.');
  const version = dot < 0 ? '' : fragment.slice(0, dot);
  if (!/^v[0-9]+$/.test(version)) return { error: unreadable };
  if (version !== FORMAT) {
    return { error: 'The link comes from a newer Mevrolt; the page shows the defaults.' };
  }
  const bytes = fromBase64url(fragment.slice(dot + 1));
  if (bytes === null) return { error: unreadable };
  try {
    return { json: new TextDecoder('utf-8', { fatal: true }).decode(bytes) };
  } catch {
    return { error: unreadable };
  }
}

// The module reads no quote document beyond a mebibyte (kMaxDocumentBytes,
// io/text_rule.h): a link that inflates past it is refused before it can
// fill the memory.
const MAX_DOCUMENT = 1 << 20;
// The most characters a project link holds: a hundred recorders with every
// setting given, deflated and in base64url, with room to spare. The link is
// read before the module is there to say so.
export const MAX_LINK = 1 << 21;
// Deflate makes at most about 1032 bytes of one, so a slice of 1 KiB never
// inflates far past the limit before the total is checked again.
const SLICE = 1024;
// Slices between two yields to the event loop: the page keeps answering
// while a long link inflates.
const SLICES_PER_TURN = 64;

// The bytes through a compression stream; throws past `limit` bytes out.
async function through(bytes, transform, limit = Infinity) {
  // A stream of the bytes in hand, not a Blob's: a Blob is read through the
  // browser's blob store, a round trip that held a link's opening back.
  const source = new ReadableStream({
    start(controller) {
      controller.enqueue(bytes);
      controller.close();
    },
  });
  const reader = source.pipeThrough(transform).getReader();
  const chunks = [];
  let length = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    length += value.length;
    if (length > limit) {
      await reader.cancel();
      throw new RangeError('too large');
    }
    chunks.push(value);
  }
  const out = new Uint8Array(length);
  let at = 0;
  for (const chunk of chunks) {
    out.set(chunk, at);
    at += chunk.length;
  }
  return out;
}

const nextTurn = () => new Promise((resume) => setTimeout(resume, 0));

// Base64url digits decoded at a time: four digits to three bytes, a little
// more than a slice, so that every slice but the last is a whole SLICE.
const SLICE_DIGITS = Math.ceil(SLICE / 3) * 4;

// deflate-raw data (its base64url digits) decoded and inflated slice by
// slice, so that neither the decoding nor the inflating holds the page for
// a long link: { bytes }, or { error } with
// 'too large' once the output passes `limit`, 'cut short' where the data
// ends before the deflate stream does, 'damaged' where it is no deflate
// stream (or goes on after its end). The stream stops at the first of them.
export async function inflateBounded(digits, limit = MAX_DOCUMENT) {
  const stream = new DecompressionStream('deflate-raw');
  const writer = stream.writable.getWriter();
  const reader = stream.readable.getReader();
  const chunks = [];
  let length = 0;
  let tooLarge = false;
  // Reads as the slices are written: a transform stream holds its output
  // until it is read, and its input until then too.
  const reading = (async () => {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) return;
      length += value.length;
      if (length > limit) {
        tooLarge = true;
        // The stream stops: the write waiting for room fails at once.
        await reader.cancel();
        throw new RangeError('too large');
      }
      chunks.push(value);
    }
  })();
  reading.catch(() => {});  // looked at below, after the writes
  const stop = async (error) => {
    await Promise.allSettled([writer.abort(), reader.cancel()]);
    return { error };
  };
  let held = new Uint8Array(0);  // decoded, not yet written
  for (let at = 0, slice = 0; at < digits.length || held.length > 0; slice++) {
    if (slice > 0 && slice % SLICES_PER_TURN === 0) await nextTurn();
    if (held.length < SLICE && at < digits.length) {
      const decoded = fromBase64url(digits.slice(at, at + SLICE_DIGITS));
      if (decoded === null) return stop('damaged');
      at += SLICE_DIGITS;
      const joined = new Uint8Array(held.length + decoded.length);
      joined.set(held);
      joined.set(decoded, held.length);
      held = joined;
    }
    const packed = held.subarray(0, SLICE);
    held = held.subarray(packed.length);
    try {
      await writer.write(packed);
    } catch {
      return stop(tooLarge ? 'too large' : 'damaged');
    }
    if (tooLarge) return stop('too large');
  }
  try {
    await writer.close();
  } catch {
    // Every slice was taken: the stream wanted more than the link holds.
    return stop(tooLarge ? 'too large' : 'cut short');
  }
  try {
    await reading;
  } catch {
    return stop(tooLarge ? 'too large' : 'damaged');
  }
  const out = new Uint8Array(length);
  let at = 0;
  for (const chunk of chunks) {
    out.set(chunk, at);
    at += chunk.length;
  }
  return { bytes: out };
}

// The fragment (without its "#") of a project's quote document.
export async function projectFragment(json) {
  const packed = await through(new TextEncoder().encode(json), new CompressionStream('deflate-raw'));
  return PROJECT_LINK + toBase64url(packed);
}

// The quote document a project fragment holds (format 3, or format 2 as it
// was written): { json }, or { error } that says why it holds none: 'too
// large', 'cut short' or 'damaged' (bad base64url, bad deflate data, text
// that is not UTF-8 or not JSON); null for a fragment that is no project
// link at all. `maxLength`: the most characters the fragment holds.
export async function projectJson(fragment, maxLength = MAX_LINK) {
  const packed = fragment.startsWith(PROJECT_LINK);
  if (!packed && !fragment.startsWith(OLD_PROJECT_LINK)) return null;
  if (fragment.length > maxLength) return { error: 'too large' };
  let data = fragment.slice(PROJECT_LINK.length);
  // A link cut mid-character leaves a last base64 digit that holds no whole
  // byte: without it, what is left reads, and the stream says it is short.
  if (data.length % 4 === 1 && /^[A-Za-z0-9_-]*$/.test(data)) data = data.slice(0, -1);
  let raw;
  if (packed) {
    // Digits that are no base64url make the link damaged whatever they hold
    // before them; the decoding itself goes slice by slice with the inflating.
    if (!/^[A-Za-z0-9_-]*$/.test(data) || data.length % 4 === 1) return { error: 'damaged' };
    raw = await inflateBounded(data);
  } else {
    const bytes = fromBase64url(data);
    raw = bytes === null ? { error: 'damaged' } : { bytes };
  }
  if (raw.error) return raw;
  if (raw.bytes.length > MAX_DOCUMENT) return { error: 'too large' };
  try {
    const json = new TextDecoder('utf-8', { fatal: true }).decode(raw.bytes);
    JSON.parse(json);
    return { json };
  } catch {
    return { error: 'damaged' };
  }
}
