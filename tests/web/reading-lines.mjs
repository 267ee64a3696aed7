// The reading view's lines as the browser laid them out, and what is wrong with them, for the
// browser tests in Chromium and in WebKit.

// The lines of the view's text as laid out, per paragraph: each base character (the readings
// left out) with the line it stands on, its width, the unit, the piece of the unit and the ruby
// word it belongs to, and whether it sticks out of the text's box sideways; and the width of a
// line.
export function laidOutLines() {
  const text = document.getElementById('reading-text');
  const box = text.getBoundingClientRect();
  const right = box.right - parseFloat(getComputedStyle(text).paddingRight);
  const step = parseFloat(getComputedStyle(text).fontSize) / 2;
  const units = [...text.querySelectorAll('.unit')];
  const pieces = [...text.querySelectorAll('.unit, .piece')];
  const rubies = [...text.querySelectorAll('ruby')];
  const paragraphs = [];
  for (const p of text.querySelectorAll('p')) {
    const lines = [];
    let top = null;
    const walker = document.createTreeWalker(p, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.parentElement.closest('rt'))
        continue;
      const unit = node.parentElement.closest('.unit');
      for (let i = 0; i < node.data.length; i++) {
        const range = document.createRange();
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        const rect = [...range.getClientRects()].find((r) => r.width > 0);
        if (!rect)
          continue;
        if (top === null || rect.top > top + step) {
          lines.push([]);
          top = rect.top;
        }
        lines.at(-1).push({
          c: node.data[i], width: rect.width, out: rect.right > right + 1,
          unit: unit ? units.indexOf(unit) : -1, wide: Boolean(unit?.classList.contains('wide')),
          piece: pieces.indexOf(node.parentElement.closest('.piece') ?? unit),
          ruby: rubies.indexOf(node.parentElement.closest('ruby')),
        });
      }
    }
    paragraphs.push(lines);
  }
  const width = text.querySelector('p')?.clientWidth ?? 0;
  return { paragraphs, width, sideways: text.scrollWidth - text.clientWidth };
}

const noLineStart = '、。，．,.・：；:;？！?!…‥ー－～〜々ゝゞヽヾ）］｝〕〉》」』】)]}' +
  'ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶｧｨｩｪｫｯｬｭｮｰﾞﾟ､｡･｣％%';
const noLineEnd = '（［｛〔〈《「『【([{｢';
const inWord = (c) => /[\p{Script=Latin}\p{Script=Greek}\p{Nd}]/u.test(c);

// What is wrong with the lines: a line that starts or ends where Japanese text may not break,
// a ruby word, a number or a unit split (a unit wider than the line may break between its
// pieces, and a piece wider than the line anywhere), or text out of the box sideways.
export function faultsOf({ paragraphs, width, sideways }) {
  const faults = [];
  const lineOf = (key) => {
    const seen = new Map();
    paragraphs.forEach((lines, p) => lines.forEach((line, l) => {
      for (const c of line) {
        const k = key(c);
        if (k === null)
          continue;
        if (seen.has(k) && seen.get(k).line !== `${p}:${l}`)
          seen.get(k).split = true;
        seen.set(k, { line: `${p}:${l}`, split: seen.get(k)?.split ?? false, c: c.c,
                      width: (seen.get(k)?.width ?? 0) + c.width });
      }
    }));
    return [...seen.values()].filter((s) => s.split);
  };
  for (const lines of paragraphs)
    lines.forEach((line, l) => {
      const shown = line.map((c) => c.c).join('');
      // A unit wider than the line breaks between its pieces as a last resort, even there.
      const inWide = (a, b) => a && b && a.wide && a.unit === b.unit;
      if (l > 0 && noLineStart.includes(shown[0]) && !inWide(line[0], lines[l - 1].at(-1)))
        faults.push(`a line starts with ${shown[0]}: ${shown}`);
      if (l < lines.length - 1 && noLineEnd.includes(shown.at(-1)) &&
          !inWide(line.at(-1), lines[l + 1][0]))
        faults.push(`a line ends with ${shown.at(-1)}: ${shown}`);
      // An ideographic space may hang past the line's end, as it does in print.
      if (line.some((c) => c.out && !/\s/.test(c.c)))
        faults.push(`out of the box: ${shown}`);
      // A number or a Latin word is kept whole, and with the word with a reading it touches,
      // unless it stands in a unit wider than the whole line.
      const next = lines[l + 1]?.[0];
      const last = line.at(-1);
      if (next && !last.wide && ((inWord(last.c) && (inWord(next.c) || next.ruby >= 0)) ||
                                 (last.ruby >= 0 && inWord(next.c))))
        faults.push(`a word split: ${shown} | ${lines[l + 1].map((c) => c.c).join('')}`);
    });
  for (const split of lineOf((c) => (c.ruby >= 0 ? c.ruby : null)))
    faults.push(`a ruby word split at ${split.c}`);
  for (const split of lineOf((c) => (c.unit >= 0 && !c.wide ? c.unit : null)))
    faults.push(`a unit split at ${split.c}`);
  for (const split of lineOf((c) => (c.wide ? c.piece : null)))
    if (split.width <= width)
      faults.push(`a piece of a wide unit split at ${split.c}`);
  if (sideways > 0)
    faults.push(`the text runs ${sideways} px out sideways`);
  return faults;
}
