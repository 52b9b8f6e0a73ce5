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
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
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

// The module reads no quote document beyond a mebibyte: a link that
// inflates past it is refused before it can fill the memory.
const MAX_DOCUMENT = 1 << 20;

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

// The fragment (without its "#") of a project's quote document.
export async function projectFragment(json) {
  const packed = await through(new TextEncoder().encode(json), new CompressionStream('deflate-raw'));
  return PROJECT_LINK + toBase64url(packed);
}

// The quote document a project fragment holds (format 3, or format 2 as it
// was written), or null when it holds none: cut short, or not a link at all.
export async function projectJson(fragment, maxLength) {
  const packed = fragment.startsWith(PROJECT_LINK);
  if (!packed && !fragment.startsWith(OLD_PROJECT_LINK)) return null;
  if (fragment.length > maxLength) return null;
  const bytes = fromBase64url(fragment.slice(PROJECT_LINK.length));
  if (bytes === null) return null;
  try {
    const raw = packed ? await through(bytes, new DecompressionStream('deflate-raw'), MAX_DOCUMENT) : bytes;
    return new TextDecoder('utf-8', { fatal: true }).decode(raw);
  } catch {
    return null;
  }
}
