#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a text the user sees bypasses translation, or an English .ts lags.

1. Literals in the C++ sources (comments skipped):
   - a literal holding Chinese text that is not the text of tr(...),
     [QCoreApplication::]translate(...), QT_TR_NOOP / QT_TRANSLATE_NOOP(...) or
     ZEPHYR_TEXT(...);
   - a literal with Latin letters handed straight (or through QStringLiteral,
     QString::fromUtf8, QLatin1String) to a Qt call that shows it: setText,
     setToolTip, setWindowTitle, ..., QMessageBox::warning, QFileDialog's captions.
   A line ending in `// not translated: <why>` is left alone (values that are
   stored or exchanged, font family names, texts shown to nobody).

2. Each English .ts in TS-DIR is refreshed by lupdate in a scratch copy; the
   check fails when the copy then holds an unfinished, empty, vanished or
   obsolete message (a source text the .ts lacks shows up as unfinished), when
   the .ts holds a message no source has any more, or when the repository's .ts
   itself holds such entries. bluebird_en.ts takes src/news; zephyr_en.ts takes
   every other source.

Usage: check-translations.py SRC-DIR TS-DIR [--lupdate PATH]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CJK = re.compile("[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef\u201c\u201d\u2018\u2019\u2026]")
LATIN = re.compile("[A-Za-z]")
MARK = re.compile(r"//\s*not translated:\s*\S")

# Calls whose arguments at these places lupdate takes as a translatable text
# (or its disambiguation, which nobody sees).
TRANSLATING = {
    "tr": {0, 1},
    "translate": {1, 2},
    "QT_TR_NOOP": {0},
    "QT_TR_N_NOOP": {0},
    "QT_TRANSLATE_NOOP": {1},
    "QT_TRANSLATE_N_NOOP": {1},
    "QT_TRANSLATE_NOOP3": {1, 2},
    "ZEPHYR_TEXT": {1},
}
# Qt calls that put their text argument(s) on the screen, by (qualifier, name).
# The setters take the text last (an item's setText(column, text) too); a call
# with another string argument is some other class's setter of a named value.
LAST = "last"
SETTERS = ("setText", "setToolTip", "setWindowTitle", "setPlaceholderText", "setAccessibleName",
           "setAccessibleDescription", "setStatusTip", "setWhatsThis")
SHOWING = {
    **{(None, name): LAST for name in SETTERS},
    (None, "addMenu"): {0, 1},
    (None, "showMessage"): {0, 1},
    **{("QMessageBox", name): {1, 2} for name in ("information", "warning", "critical", "question", "about")},
    **{("QInputDialog", name): {1, 2} for name in ("getText", "getMultiLineText", "getItem", "getInt", "getDouble")},
    **{("QFileDialog", name): {1} for name in (
        "getOpenFileName", "getOpenFileNames", "getSaveFileName", "getExistingDirectory")},
}
WRAPPERS = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "QString::fromUtf8", "QString::fromLatin1",
            "QString"}

RAW_START = re.compile(r'(?:u8|u|U|L)?R"([^()\\\s"]{0,16})\(')
STR_START = re.compile(r'(?:u8|u|U|L)?"')
CHAR_START = re.compile(r"(?:u8|u|U|L)?'")
NUMBER = re.compile(r"\.?\d(?:[eEpP][+-]|'(?=\w)|[\w.])*")
IDENT = re.compile(r"[^\W\d]\w*")
SUFFIX = re.compile(r"_\w*|[^\W\d]\w*")


class Token:
    __slots__ = ("kind", "text", "body", "line", "end_line")

    def __init__(self, kind, text, line, body=None, end_line=None):
        self.kind, self.text, self.line, self.body = kind, text, line, body
        self.end_line = line if end_line is None else end_line


def quoted_end(text, i, quote):
    """Index just past the literal whose opening quote is at i; an unclosed one ends at its line."""
    j = i + 1
    while j < len(text):
        c = text[j]
        if c == "\\":
            j += 2
            continue
        if c == quote:
            return j + 1
        if c == "\n":
            return j
        j += 1
    return len(text)


def tokenize(text):
    """The C++ tokens of a file (comments dropped) and the lines marked as not translated."""
    tokens, marked = [], set()
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif c.isspace() or (c == "\\" and text.startswith("\n", i + 1)):
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            if MARK.match(text, i, j):
                marked.add(line)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
        elif m := RAW_START.match(text, i):
            close = ")" + m.group(1) + '"'
            end = text.find(close, m.end())
            end = n if end < 0 else end
            j = min(n, end + len(close))
            if s := SUFFIX.match(text, j):
                j = s.end()
            lines = text.count("\n", i, j)
            tokens.append(Token("str", text[i:j], line, text[m.end():end], line + lines))
            line += lines
            i = j
        elif m := STR_START.match(text, i):
            j = quoted_end(text, m.end() - 1, '"')
            body = text[m.end():j - 1] if text[j - 1 : j] == '"' else text[m.end():j]
            if s := SUFFIX.match(text, j):
                j = s.end()
            tokens.append(Token("str", text[i:j], line, body))
            line += text.count("\n", i, j)  # a backslash-newline inside the literal
            i = j
        elif m := CHAR_START.match(text, i):
            j = quoted_end(text, m.end() - 1, "'")
            tokens.append(Token("char", text[i:j], line))
            i = j
        elif m := NUMBER.match(text, i):
            tokens.append(Token("num", m.group(), line))
            i = m.end()
        elif m := IDENT.match(text, i):
            tokens.append(Token("id", m.group(), line))
            i = m.end()
        elif text.startswith("::", i):
            tokens.append(Token("op", "::", line))
            i += 2
        else:
            tokens.append(Token("op", c, line))
            i += 1
    return tokens, marked


def matching_brackets(tokens):
    pairs, stack = {}, []
    closer = {")": "(", "]": "[", "}": "{"}
    for k, t in enumerate(tokens):
        if t.kind != "op":
            continue
        if t.text in "([{":
            stack.append(k)
        elif t.text in closer:
            # A stray closer (from #if branches) is skipped rather than unbalancing the rest.
            if stack and tokens[stack[-1]].text == closer[t.text]:
                pairs[stack.pop()] = k
    return pairs


def arguments(tokens, pairs, open_at):
    """The top-level argument ranges [start, end) of the call whose '(' is at open_at."""
    close = pairs.get(open_at)
    if close is None:
        return []
    args, start, k = [], open_at + 1, open_at + 1
    while k < close:
        if k in pairs:
            k = pairs[k] + 1
            continue
        if tokens[k].kind == "op" and tokens[k].text == ",":
            args.append((start, k))
            start = k + 1
        k += 1
    if start < close or args:
        args.append((start, close))
    return args


def callee(tokens, open_at):
    """(qualifier, name) of the function called at this '(' or None."""
    if open_at < 1 or tokens[open_at - 1].kind != "id":
        return None
    name = tokens[open_at - 1].text
    if open_at >= 3 and tokens[open_at - 2].text == "::" and tokens[open_at - 3].kind == "id":
        return tokens[open_at - 3].text, name
    return None, name


def literals_only(tokens, start, end):
    return end > start and all(tokens[k].kind == "str" for k in range(start, end))


def passed_literals(tokens, pairs, start, end):
    """The literals an argument consists of, bare or inside one of WRAPPERS."""
    if literals_only(tokens, start, end):
        return list(range(start, end))
    for k in range(start, min(end, start + 3)):
        if tokens[k].text == "(":
            name = "::".join(t.text for t in tokens[start:k] if t.text != "::")
            if name in WRAPPERS and pairs.get(k) == end - 1 and literals_only(tokens, k + 1, end - 1):
                return list(range(k + 1, end - 1))
            break
    return []


def literal_findings(path, shown_path):
    with open(path, encoding="utf-8", errors="replace") as f:
        tokens, marked = tokenize(f.read())
    pairs = matching_brackets(tokens)
    translated, shown = set(), {}
    for k, t in enumerate(tokens):
        if t.text != "(" or not (who := callee(tokens, k)):
            continue
        qualifier, name = who
        places = TRANSLATING.get(name)
        showing = SHOWING.get((qualifier, name)) or SHOWING.get((None, name))
        if not places and not showing:
            continue
        args = arguments(tokens, pairs, k)
        if showing == LAST:
            others = (any(tokens[j].kind == "str" for j in range(s, e)) for s, e in args[:-1])
            showing = set() if any(others) else {len(args) - 1}
        for index, (start, end) in enumerate(args):
            if places and index in places and literals_only(tokens, start, end):
                translated.update(range(start, end))
            if showing and index in showing:
                for lit in passed_literals(tokens, pairs, start, end):
                    shown.setdefault(lit, name)
    findings = []
    for k, t in enumerate(tokens):
        if t.kind != "str" or t.line in marked or t.end_line in marked:
            continue
        if CJK.search(t.body) and k not in translated:
            findings.append(f"{shown_path}:{t.line}: {t.text} is shown untranslated")
        elif k in shown and k not in translated and LATIN.search(t.body) and not CJK.search(t.body):
            findings.append(f"{shown_path}:{t.line}: {t.text} goes to {shown[k]} untranslated")
    return findings


def source_files(src_dir):
    files = []
    for folder, dirs, names in os.walk(src_dir):
        dirs.sort()
        files += [os.path.join(folder, n) for n in sorted(names) if n.endswith((".cpp", ".h"))]
    return files


def ts_group(src_dir, path):
    """Which program's .ts takes the texts of this source file."""
    rel = os.path.relpath(path, src_dir).replace(os.sep, "/")
    return "bluebird" if rel.split("/")[0] == "news" else "zephyr"


def find_lupdate(given):
    if given:
        return given
    for candidate in (shutil.which("lupdate"), "/usr/lib/qt6/bin/lupdate"):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    return None


def messages(ts_path):
    """(context, source, state) of every message; state is None when it is translated."""
    out = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            state = None
            if translation is None:
                state = "without a <translation>"
            elif translation.get("type") in ("unfinished", "vanished", "obsolete"):
                state = translation.get("type")
            else:
                forms = translation.findall("numerusform")
                texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
                if any(not t.strip() for t in texts):
                    state = "empty"
            out.append((name, source, state))
    return out


def ts_findings(src_dir, ts_dir, lupdate):
    shown_ts = os.path.basename(os.path.normpath(ts_dir))
    groups = {}
    for path in source_files(src_dir):
        groups.setdefault(ts_group(src_dir, path), []).append(path)
    present = sorted(n for n in os.listdir(ts_dir) if n.endswith(".ts")) if os.path.isdir(ts_dir) else []
    if not present:
        return [f"{ts_dir}: no .ts file yet (expected {', '.join(f'{g}_en.ts' for g in sorted(groups))})"]
    if not lupdate:
        return ["lupdate not found (install qt6-l10n-tools or pass --lupdate PATH)"]
    findings = []
    with tempfile.TemporaryDirectory(prefix="check-translations-") as scratch:
        for group, sources in sorted(groups.items()):
            name = f"{group}_en.ts"
            ts = os.path.join(ts_dir, name)
            shown = f"{shown_ts}/{name}"
            if not os.path.isfile(ts):
                findings.append(f"{shown}: missing; it takes the texts of {len(sources)} source file(s)")
                continue
            try:
                before = messages(ts)
            except ET.ParseError as e:
                findings.append(f"{shown}: not a readable .ts file: {e}")
                continue
            for context, source, state in before:
                if state:
                    findings.append(f"{shown}: {context}: \"{source}\" is {state} in the repository's file")
            copy = os.path.join(scratch, name)
            shutil.copyfile(ts, copy)
            run = subprocess.run(
                [lupdate, "-silent", "-locations", "none", "-no-obsolete",
                 "-tr-function-alias", "QT_TRANSLATE_NOOP+=ZEPHYR_TEXT", "-I", src_dir, *sources, "-ts", copy],
                capture_output=True, text=True)
            if run.stderr.strip():
                sys.stderr.write(run.stderr)
            if run.returncode != 0:
                findings.append(f"{shown}: lupdate failed with status {run.returncode}")
                continue
            after = messages(copy)
            reported = {(c, s) for c, s, state in before if state}
            for context, source, state in after:
                if state and (context, source) not in reported:
                    what = "not in the .ts" if state == "unfinished" else state
                    findings.append(f"{shown}: {context}: \"{source}\" is {what}")
            still = {(c, s) for c, s, _ in after}
            for context, source, state in before:
                if (context, source) not in still and (context, source) not in reported:
                    findings.append(f"{shown}: {context}: \"{source}\" is in the .ts but no longer in the sources")
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("src_dir")
    parser.add_argument("ts_dir")
    parser.add_argument("--lupdate", help="the lupdate program (default: lupdate on PATH, then Qt 6's)")
    args = parser.parse_args()
    src_dir = os.path.abspath(args.src_dir)
    shown_root = os.path.dirname(src_dir)
    literals = []
    for path in source_files(src_dir):
        literals += literal_findings(path, os.path.relpath(path, shown_root).replace(os.sep, "/"))
    for line in literals:
        print(line)
    texts = ts_findings(src_dir, args.ts_dir, find_lupdate(args.lupdate))
    for line in texts:
        print(line)
    if literals:
        print(f"check-translations: {len(literals)} literal(s) bypass translation")
    if texts:
        print(f"check-translations: {len(texts)} problem(s) with the .ts files")
    return 1 if literals or texts else 0


if __name__ == "__main__":
    sys.exit(main())
