// The merge of two tabs' changes of one project: each side's changes since
// their common base are kept; where both changed the same value the newer
// change stands. The recorders are matched by ids the tabs give them (kept
// beside the document, never in it), so that a recorder added, removed or
// moved in one tab is one change, whatever the other did meanwhile.

// The same content whatever the order of the keys (another tab's document is
// read by the module, this tab's edited in place).
const sorted = (_, v) => (v && typeof v === 'object' && !Array.isArray(v)
  ? Object.fromEntries(Object.keys(v).sort().map((k) => [k, v[k]])) : v);
export const alike = (a, b) => JSON.stringify(a, sorted) === JSON.stringify(b, sorted);

// `base` changed into `ours` here and into `theirs` elsewhere: both changes,
// value by value; where both changed one value, the newer one's. A list is
// one value unless both sides kept its length.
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

// A recorder's keys merged one by one, but for those that are one value:
// its form's settings, a record of choices made in order, and its storage,
// whose disks, level and spares are chosen together. One tab's choices
// mixed with the other's could make a form or a storage neither tab had
// (nor the module takes).
const ONE_VALUE = ['settings', 'storage'];
// A camera's own time is merged camera by camera, though each side's list
// ends with its last camera that has one.
const BY_CAMERA = ['cameraHoursPerDay', 'cameraEventPercent'];

function paddedTimes(recorders) {
  const present = recorders.filter(Boolean);
  const padded = present.map((r) => ({ ...r }));
  for (const key of BY_CAMERA) {
    const length = Math.max(0, ...present.map((r) => r[key]?.length ?? 0));
    if (length === 0) continue;
    for (const r of padded) r[key] = Array.from({ length }, (_, i) => r[key]?.[i] ?? null);
  }
  return recorders.map((r) => (r ? padded[present.indexOf(r)] : r));
}

function mergedRecorder(base, ours, theirs, theirsNewer) {
  const merged = mergedChange(...paddedTimes([base, ours, theirs]), theirsNewer);
  for (const key of BY_CAMERA) {
    const times = merged[key];
    if (!Array.isArray(times)) continue;
    while (times.length > 0 && times[times.length - 1] === null) times.pop();
    if (times.length === 0) delete merged[key];
  }
  if (!base) return merged;
  for (const key of ONE_VALUE) {
    if (alike(ours[key], theirs[key])) continue;
    const value = alike(ours[key], base[key]) ? theirs[key]
      : alike(theirs[key], base[key]) || !theirsNewer ? ours[key] : theirs[key];
    if (value === undefined) delete merged[key]; else merged[key] = value;
  }
  return merged;
}

const pairs = ({ doc, ids }) => (doc.recorders ?? []).map((r, i) => [ids[i], r]);
const sameOrder = (a, b) => a.length === b.length && a.every((id, i) => id === b[i]);

// The recorders both sides hold, each [id, recorder]: every recorder added
// on either side is kept, one removed on a side is gone unless the other
// side changed it and is the newer; the order is the one a side moved to
// (the newer's, if both did), with each side's additions after the
// recorder they followed there, the newer's first. The same in both tabs,
// whichever is `ours`.
function mergedRecorders(base, ours, theirs, theirsNewer) {
  const [B, O, T] = [base, ours, theirs].map((list) => new Map(list));
  const kept = new Map();
  for (const id of new Set([...O.keys(), ...T.keys()])) {
    let value;
    if (O.has(id) && T.has(id)) {
      value = mergedRecorder(B.get(id), O.get(id), T.get(id), theirsNewer);
    } else {
      const [side, sideNewer] = O.has(id) ? [O, !theirsNewer] : [T, theirsNewer];
      // Removed on the other side: it stays only if changed here by the newer.
      const removed = B.has(id) && (alike(side.get(id), B.get(id)) || !sideNewer);
      if (!removed) value = side.get(id);
    }
    if (value !== undefined) kept.set(id, value);
  }
  const [newer, older] = theirsNewer ? [theirs, ours] : [ours, theirs];
  const orderIn = (list) => list.map(([id]) => id).filter((id) => B.has(id) && kept.has(id));
  const baseOrder = orderIn(base);
  const moved = (list) => {
    const order = orderIn(list);
    return !sameOrder(order, baseOrder.filter((id) => order.includes(id)));
  };
  const skeleton = moved(newer) ? orderIn(newer) : moved(older) ? orderIn(older) : baseOrder
    .filter((id) => newer.some(([n]) => n === id) && older.some(([o]) => o === id));
  const placed = new Set(skeleton);
  // What is left, after the recorder it followed on its side.
  const after = new Map([[null, []], ...skeleton.map((id) => [id, []])]);
  for (const list of [newer, older]) {
    let anchor = null;
    for (const [id] of list) {
      if (skeleton.includes(id)) anchor = id;
      else if (kept.has(id) && !placed.has(id)) {
        placed.add(id);
        after.get(anchor).push(id);
      }
    }
  }
  const order = [...after.get(null), ...skeleton.flatMap((id) => [id, ...after.get(id)])];
  return order.map((id) => [id, kept.get(id)]);
}

// Two sides' changes of `base`, each side { doc (the quote document), ids
// (its recorders' ids, in order) }: the merged side.
export function mergeSides(base, ours, theirs, theirsNewer) {
  const rest = (side) => {
    const { recorders, ...others } = side.doc;
    return others;
  };
  const doc = mergedChange(rest(base), rest(ours), rest(theirs), theirsNewer);
  const recorders = mergedRecorders(pairs(base), pairs(ours), pairs(theirs), theirsNewer);
  return { doc: { ...doc, recorders: recorders.map(([, r]) => r) }, ids: recorders.map(([id]) => id) };
}
