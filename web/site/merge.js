// The merge of two tabs' changes of one project: each side's changes since
// their common base are kept; where both changed the same value the newer
// change stands.

// The same content whatever the order of the keys (another tab's document is
// read by the module, this tab's edited in place).
const sorted = (_, v) => (v && typeof v === 'object' && !Array.isArray(v)
  ? Object.fromEntries(Object.keys(v).sort().map((k) => [k, v[k]])) : v);
export const alike = (a, b) => JSON.stringify(a, sorted) === JSON.stringify(b, sorted);

// `base` changed into `ours` here and into `theirs` elsewhere: both changes,
// value by value; where both changed one value, the newer one's.
export function mergedChange(base, ours, theirs, theirsNewer) {
  if (alike(ours, theirs) || alike(ours, base)) return theirs;
  if (alike(theirs, base)) return ours;
  const newer = theirsNewer ? theirs : ours;
  const values = [base, ours, theirs];
  if (!values.every((v) => v !== null && typeof v === 'object') || new Set(values.map(Array.isArray)).size > 1) {
    return newer;
  }
  if (Array.isArray(ours)) {
    if (new Set(values.map((v) => v.length)).size > 1) return newer;
    return ours.map((value, i) => mergedChange(base[i], value, theirs[i], theirsNewer));
  }
  const result = {};
  for (const key of new Set([...Object.keys(ours), ...Object.keys(theirs)])) {
    const value = mergedChange(base[key], ours[key], theirs[key], theirsNewer);
    if (value !== undefined) result[key] = value;
  }
  return result;
}
