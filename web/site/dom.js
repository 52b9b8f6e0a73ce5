// The project bar's elements. Every text from people or the module is set as
// text, never as markup.
export function el(tag, props = {}, children = []) {
  const e = Object.assign(document.createElement(tag), props);
  e.append(...children);
  return e;
}

export function button(text, action, props = {}) {
  const b = el('button', { type: 'button', textContent: text, ...props });
  b.addEventListener('click', action);
  return b;
}

// The form's message of a recorder it refuses, in its own language, and what
// it means.
export function refusalOf(r) {
  return [el('span', { textContent: r.message, lang: r.messageLang ?? 'en' }), ` (${r.messageMeaning})`];
}
