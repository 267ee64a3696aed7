#!/usr/bin/python3
"""Makes the faces of a browser page of the program, cut down to the characters the program
can show: every character written in its sources (texts of the screens, the lessons, the
dialogs) and in its readings tables (the kana of the furigana), the Japanese answers of Qt's
dialogs, printable ASCII, full-width ASCII and the ideographic space. A whole face is 4 to
5.5 MB; the cut one is a small part of that. The page embeds the Ume faces (`embedded`) and
fetches the universal-design faces only when a pupil chooses them (`fetched`).

    subset_fonts.py embedded|fetched OUTPUT_DIR QM_FILE SOURCE_DIR...

Writes one TrueType file per face into OUTPUT_DIR, named as the face's file.
"""
import pathlib
import struct
import sys
import unicodedata

from fontTools import subset

FACES = {
    # The faces the screens use, by their Debian folders and file names.
    "embedded": (pathlib.Path("/usr/share/fonts/truetype/horai-umefont"),
                 ["ume-pgo4.ttf", "ume-tgo4.ttf", "ume-pmo3.ttf"]),
    "fetched": (pathlib.Path("/usr/share/fonts/truetype/bizud-gothic"),
                ["BIZUDPGothic-Regular.ttf", "BIZUDGothic-Regular.ttf"]),
}
SOURCE_SUFFIXES = {".cpp", ".h"}
READINGS = "readings.txt"


def qm_translations(path):
    """The translated texts of a Qt translation file (.qm)."""
    data = pathlib.Path(path).read_bytes()
    pos = 16  # the magic number
    texts = []
    while pos + 5 <= len(data):
        tag, length = data[pos], struct.unpack(">I", data[pos + 1 : pos + 5])[0]
        block = data[pos + 5 : pos + 5 + length]
        pos += 5 + length
        if tag != 0x69:  # the messages
            continue
        i = 0
        while i < len(block):
            record = block[i]
            i += 1
            if record == 1:  # end of a message
                continue
            if record in (3, 6, 7, 8):  # translation, source, context, comment
                size = struct.unpack(">I", block[i : i + 4])[0]
                i += 4
                if size == 0xFFFFFFFF:
                    continue
                if record == 3:
                    texts.append(block[i : i + size].decode("utf-16-be", "ignore"))
                i += size
            elif record == 5:  # obsolete
                i += 4
            else:
                break
    return texts


def characters(qm_file, source_dirs):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars |= {chr(c) for c in range(0xFF01, 0xFF5F)}
    chars.add("\u3000")
    for text in qm_translations(qm_file):
        chars |= set(text)
    for root in source_dirs:
        for path in pathlib.Path(root).rglob("*"):
            if path.suffix in SOURCE_SUFFIXES or path.name == READINGS:
                chars |= set(path.read_text(encoding="utf-8"))
    # Every character that can be drawn, the spaces among them (U+3000 is not "printable").
    return sorted(c for c in chars if unicodedata.category(c)[0] not in "C")


def main():
    font_dir, faces = FACES[sys.argv[1]]
    out = pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    text = "".join(characters(sys.argv[3], sys.argv[4:]))
    for file in faces:
        options = subset.Options()
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.notdef_outline = True
        options.hinting = True
        font = subset.load_font(str(font_dir / file), options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        subset.save_font(font, str(out / file), options)
    print(f"{len(text)} characters in {len(faces)} faces", file=sys.stderr)


if __name__ == "__main__":
    main()
