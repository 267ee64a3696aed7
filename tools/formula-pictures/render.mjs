// Renders every TeX source under assets/formulas and assets/proof to an SVG beside it.
//
//   node render.mjs            render every picture
//   node render.mjs --check    render in memory and fail when a committed SVG differs
//   node render.mjs FILE.tex   render one source (while designing it)
//
// The SVGs are drawn by Qt SVG (SVG Tiny 1.2), so they hold nothing but paths and
// rectangles in plain black: MathJax writes its glyphs inline (no <defs>/<use>), and the
// Japanese text, which MathJax's fonts do not have, is turned into outlines from the Ume
// P Gothic font here, so the pictures look the same on every machine.
//
// A source is TeX in display style. Its comment lines are not rendered; one of them says the
// size the picture has to fit, for example "% fit: 319 x 38", and may cap the size of the
// type, "% em: 16" (pixels per em), so that the pictures of one page share one type size.

import fs from 'node:fs';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';

import opentype from 'opentype.js';
import {mathjax} from 'mathjax-full/js/mathjax.js';
import {TeX} from 'mathjax-full/js/input/tex.js';
import {SVG} from 'mathjax-full/js/output/svg.js';
import {liteAdaptor} from 'mathjax-full/js/adaptors/liteAdaptor.js';
import {RegisterHTMLHandler} from 'mathjax-full/js/handlers/html.js';
import 'mathjax-full/js/input/tex/base/BaseConfiguration.js';
import 'mathjax-full/js/input/tex/ams/AmsConfiguration.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const assets = path.resolve(here, '../../assets');
const folders = ['formulas', 'proof'];

// MathJax works in units of 1/1000 em.
const UNITS_PER_EM = 1000;
// Japanese glyphs fill more of their em than Latin ones: a little smaller, they match the
// maths beside them.
const JAPANESE_SCALE = 0.92;
// White space kept round the ink, in units, so antialiased edges are not cut off.
const MARGIN = 20;

const FONT_NAME = 'Ume P Gothic';
const FONT_FILE = 'ume-pgo4.ttf';
const FONT_DIRS = ['/usr/share/fonts/truetype/horai-umefont', '/usr/share/fonts/truetype/umefont'];

function fail(message) {
    console.error(`render.mjs: ${message}`);
    process.exit(1);
}

// The Japanese face, from its Debian package or wherever fontconfig knows it.
function findJapaneseFont() {
    for (const dir of FONT_DIRS) {
        const file = path.join(dir, FONT_FILE);
        if (fs.existsSync(file)) {
            return file;
        }
    }
    try {
        const file = execFileSync('fc-match', ['-f', '%{file}', FONT_NAME], {encoding: 'utf8'});
        if (path.basename(file) === FONT_FILE && fs.existsSync(file)) {
            return file;
        }
    } catch {
        // no fontconfig: reported below
    }
    fail(`the font ${FONT_NAME} (${FONT_FILE}) is missing; install it with ` +
         `"apt-get install fonts-horai-umefont"`);
}

const fontFile = findJapaneseFont();
const fontBytes = fs.readFileSync(fontFile);
const japanese = opentype.parse(
    fontBytes.buffer.slice(fontBytes.byteOffset, fontBytes.byteOffset + fontBytes.byteLength));

function checkGlyphs(text) {
    for (const ch of text) {
        if (japanese.charToGlyphIndex(ch) === 0) {
            fail(`${FONT_NAME} has no glyph for "${ch}" (U+${ch.codePointAt(0).toString(16)})`);
        }
    }
}

// MathJax measures characters its fonts lack with the browser; here they are measured with
// the Japanese font, so the layout matches the outlines drawn later.
class OutlinedTextSVG extends SVG {
    measureTextNode(node) {
        const text = this.adaptor.textContent(node);
        checkGlyphs(text);
        const size = parseFloat(this.adaptor.getAttribute(node, 'font-size'));
        const advance = japanese.getAdvanceWidth(text, size, {kerning: true});
        return {w: advance / UNITS_PER_EM, h: (0.88 * size) / UNITS_PER_EM,
                d: (0.12 * size) / UNITS_PER_EM};
    }
}

const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
// fontCache 'none' writes each glyph as its own path, where the other settings share glyphs
// through <defs> and <use>.
const outputJax = new OutlinedTextSVG({fontCache: 'none'});
const document = mathjax.document('', {
    InputJax: new TeX({packages: ['base', 'ams']}),
    OutputJax: outputJax,
});

// MathJax sets text its fonts lack at x_height / ex * em; this ex makes that JAPANESE_SCALE em.
const EM_PX = 16;
const EX_PX = (EM_PX * outputJax.font.params.x_height) / JAPANESE_SCALE;

const round = (v) => Number(v.toFixed(1));

function parseSource(file) {
    const lines = fs.readFileSync(file, 'utf8').split('\n');
    const header = lines.filter((l) => l.trimStart().startsWith('%')).join('\n');
    const tex = lines.filter((l) => !l.trimStart().startsWith('%')).join('\n').trim();
    const fit = header.match(/%\s*fit:\s*(\d+)\s*x\s*(\d+)/);
    if (!fit) {
        fail(`${file}: no "% fit: W x H" line`);
    }
    const em = header.match(/%\s*em:\s*([\d.]+)/);
    return {tex, width: Number(fit[1]), height: Number(fit[2]), emCap: em ? Number(em[1]) : null};
}

// --- affine transforms and the ink box --------------------------------------------------

const IDENTITY = [1, 0, 0, 1, 0, 0];

function multiply(m, n) {
    return [m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1],
            m[0] * n[2] + m[2] * n[3], m[1] * n[2] + m[3] * n[3],
            m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5]];
}

function parseTransform(text) {
    let m = IDENTITY;
    for (const [, name, args] of (text || '').matchAll(/(\w+)\(([^)]*)\)/g)) {
        const v = args.split(/[\s,]+/).filter(Boolean).map(Number);
        if (name === 'translate') {
            m = multiply(m, [1, 0, 0, 1, v[0], v[1] ?? 0]);
        } else if (name === 'scale') {
            m = multiply(m, [v[0], 0, 0, v[1] ?? v[0], 0, 0]);
        } else if (name === 'matrix') {
            m = multiply(m, v);
        } else {
            fail(`transform ${name} is not handled`);
        }
    }
    return m;
}

// The points of an absolute path; control points bound the curves, so their box holds the ink.
function pathPoints(d) {
    const points = [];
    let x = 0;
    let y = 0;
    for (const [, cmd, args] of d.matchAll(/([A-Za-z])([^A-Za-z]*)/g)) {
        const v = args.match(/-?(\d+\.?\d*|\.\d+)(e-?\d+)?/gi)?.map(Number) ?? [];
        switch (cmd) {
        case 'M': case 'L': case 'T': case 'Q': case 'C': case 'S':
            for (let i = 0; i + 1 < v.length; i += 2) {
                [x, y] = [v[i], v[i + 1]];
                points.push([x, y]);
            }
            break;
        case 'H':
            for (const value of v) {
                x = value;
                points.push([x, y]);
            }
            break;
        case 'V':
            for (const value of v) {
                y = value;
                points.push([x, y]);
            }
            break;
        case 'Z':
            break;
        default:
            fail(`path command ${cmd} is not handled`);
        }
    }
    return points;
}

function inkBox(node, matrix, box) {
    if (adaptor.kind(node) === '#text' || adaptor.kind(node) === '#comment') {
        return;
    }
    const kind = adaptor.kind(node);
    const m = multiply(matrix, parseTransform(adaptor.getAttribute(node, 'transform')));
    const add = ([px, py]) => {
        const X = m[0] * px + m[2] * py + m[4];
        const Y = m[1] * px + m[3] * py + m[5];
        box[0] = Math.min(box[0], X);
        box[1] = Math.min(box[1], Y);
        box[2] = Math.max(box[2], X);
        box[3] = Math.max(box[3], Y);
    };
    if (kind === 'path') {
        pathPoints(adaptor.getAttribute(node, 'd')).forEach(add);
    } else if (kind === 'rect') {
        const [x, y, w, h] = ['x', 'y', 'width', 'height'].map(
            (a) => Number(adaptor.getAttribute(node, a) || 0));
        [[x, y], [x + w, y], [x, y + h], [x + w, y + h]].forEach(add);
    } else if (kind === 'g') {
        for (const child of adaptor.childNodes(node)) {
            inkBox(child, m, box);
        }
    } else if (kind !== 'title') {
        fail(`element <${kind}> is not handled`);
    }
}

// --- rewriting MathJax's SVG for Qt -----------------------------------------------------

// Every <text> (characters MathJax's fonts lack) becomes the outline of its glyphs.
function outlineText(node, source) {
    for (const child of [...adaptor.childNodes(node)]) {
        if (adaptor.kind(child) === 'text') {
            const text = adaptor.textContent(child);
            // Japanese belongs in \text{…}; in maths MathJax spaces it as symbols.
            if (adaptor.getAttribute(node, 'data-mml-node') !== 'mtext') {
                fail(`${source}: "${text}" is outside \\text{…}`);
            }
            const size = parseFloat(adaptor.getAttribute(child, 'font-size'));
            const d = japanese.getPath(text, 0, 0, size, {kerning: true}).toPathData(1);
            const outline = adaptor.node('path', {d, transform: adaptor.getAttribute(child, 'transform')});
            adaptor.replace(outline, child);
        } else if (adaptor.kind(child) !== '#text') {
            outlineText(child, source);
        }
    }
}

// MathJax stretches a delimiter by scaling its extender, a straight bar, inside a nested <svg>
// that clips it. Qt SVG has neither nested <svg> nor clipping, so each becomes the rectangle
// that shows through the clip.
function flattenStretchedBars(node) {
    for (const child of [...adaptor.childNodes(node)]) {
        if (adaptor.kind(child) === '#text') {
            continue;
        }
        if (adaptor.kind(child) !== 'svg') {
            flattenStretchedBars(child);
            continue;
        }
        const number = (a) => Number(adaptor.getAttribute(child, a) || 0);
        const [vx, vy, vw, vh] = adaptor.getAttribute(child, 'viewBox').split(/\s+/).map(Number);
        const [x, y, w, h] = ['x', 'y', 'width', 'height'].map(number);
        const parts = adaptor.childNodes(child).filter((c) => adaptor.kind(c) !== '#text');
        if (parts.length !== 1 || adaptor.kind(parts[0]) !== 'path') {
            fail('a nested <svg> that is not one stretched glyph');
        }
        const bar = [Infinity, Infinity, -Infinity, -Infinity];
        inkBox(parts[0], IDENTITY, bar);
        const left = Math.max(bar[0], vx);
        const top = Math.max(bar[1], vy);
        const right = Math.min(bar[2], vx + vw);
        const bottom = Math.min(bar[3], vy + vh);
        if (right <= left || bottom <= top) {
            fail('a stretched glyph clipped to nothing');
        }
        const sx = w / vw;
        const sy = h / vh;
        const rect = adaptor.node('rect', {
            x: round(x + (left - vx) * sx), y: round(y + (top - vy) * sy),
            width: round((right - left) * sx), height: round((bottom - top) * sy),
        });
        adaptor.replace(rect, child);
    }
}

// Drops what Qt ignores or a screen reader gets from the .txt instead: MathJax's data and ARIA
// attributes and its CSS. The glyphs are filled plain black and not stroked.
function cleanAttributes(node) {
    if (adaptor.kind(node) === '#text') {
        return;
    }
    for (const {name} of adaptor.allAttributes(node)) {
        if (/^(data-|aria-|role$|focusable$|style$|xmlns:xlink$|stroke-width$)/.test(name)) {
            adaptor.removeAttribute(node, name);
        } else if (name === 'stroke') {
            adaptor.setAttribute(node, name, 'none');
        } else if (adaptor.getAttribute(node, name) === 'currentColor') {
            adaptor.setAttribute(node, name, '#000000');
        }
    }
    for (const child of adaptor.childNodes(node)) {
        cleanAttributes(child);
    }
}

function render(source, name) {
    const {tex, width, height, emCap} = parseSource(source);
    const container = document.convert(tex, {display: true, em: EM_PX, ex: EX_PX});
    const svg = adaptor.firstChild(container);
    if (adaptor.kind(svg) !== 'svg') {
        fail(`${source}: MathJax gave no SVG`);
    }
    const markup = adaptor.outerHTML(svg);
    if (markup.includes('data-mml-node="merror"')) {
        fail(`${source}: TeX error: ${adaptor.textContent(container)}`);
    }
    outlineText(svg, source);
    flattenStretchedBars(svg);
    cleanAttributes(svg);

    const box = [Infinity, Infinity, -Infinity, -Infinity];
    for (const child of adaptor.childNodes(svg)) {
        inkBox(child, IDENTITY, box);
    }
    const inkW = box[2] - box[0] + 2 * MARGIN;
    const inkH = box[3] - box[1] + 2 * MARGIN;

    // Pixels per unit: as large as fits, but no larger than the type size asked for.
    let scale = Math.min(width / inkW, height / inkH);
    if (emCap) {
        scale = Math.min(scale, emCap / UNITS_PER_EM);
    }
    // Whole pixels, with the view widened evenly to keep the scale exactly.
    const pxW = Math.min(width, Math.ceil(inkW * scale - 1e-6));
    const pxH = Math.min(height, Math.ceil(inkH * scale - 1e-6));
    const viewW = pxW / scale;
    const viewH = pxH / scale;
    const viewX = box[0] - MARGIN - (viewW - inkW) / 2;
    const viewY = box[1] - MARGIN - (viewH - inkH) / 2;

    for (const {name: attribute} of adaptor.allAttributes(svg)) {
        if (attribute !== 'xmlns') {
            adaptor.removeAttribute(svg, attribute);
        }
    }
    adaptor.setAttribute(svg, 'width', `${pxW}px`);
    adaptor.setAttribute(svg, 'height', `${pxH}px`);
    adaptor.setAttribute(svg, 'viewBox', [viewX, viewY, viewW, viewH].map(round).join(' '));

    const text = `<?xml version="1.0" encoding="UTF-8"?>\n` +
                 `<!-- Made by tools/formula-pictures/render.mjs from ${name}.tex; edit that. -->\n` +
                 `${adaptor.outerHTML(svg)}\n`;
    const em = scale * UNITS_PER_EM;
    return {text, pxW, pxH, width, height, em};
}

const check = process.argv.includes('--check');
// Sources named on the command line are rendered alone (handy while designing a picture).
const named = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const sources = named.length ? named.map((f) => path.resolve(f)) : folders.flatMap((folder) => {
    const dir = path.join(assets, folder);
    return fs.readdirSync(dir).filter((f) => f.endsWith('.tex')).sort().map((f) => path.join(dir, f));
});
let stale = 0;
console.log(`Japanese outlines from ${fontFile}`);
for (const source of sources) {
    const name = path.basename(source, '.tex');
    const label = path.relative(assets, source).slice(0, -'.tex'.length);
    const result = render(source, name);
    const target = source.slice(0, -'.tex'.length) + '.svg';
    if (check) {
        const old = fs.existsSync(target) ? fs.readFileSync(target, 'utf8') : '';
        if (old !== result.text) {
            console.log(`out of date: ${label}.svg`);
            stale++;
        }
    } else {
        fs.writeFileSync(target, result.text);
        console.log(`${label}: ${result.pxW} x ${result.pxH} px in ${result.width} x ` +
                    `${result.height}, ${result.em.toFixed(1)} px/em, Japanese ` +
                    `${(result.em * JAPANESE_SCALE).toFixed(1)} px`);
    }
}
if (stale) {
    fail(`${stale} picture(s) out of date; run "node render.mjs"`);
}
