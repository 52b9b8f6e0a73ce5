// The share link: the settings document that mevrolt-calc --json reads, as
// UTF-8 in base64url behind a format version, in the URL's fragment:
// "#v1.eyJtb2RlbCI6Mn0" holds {"model":2}. Links of format 1 stay readable
// by every later page.

export const FORMAT = 'v1';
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

// The fragment for a document, without its "#"; the defaults ("{}") need none.
export function encodeFragment(json) {
  return json === '{}' ? '' : `${FORMAT}.${toBase64url(new TextEncoder().encode(json))}`;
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
