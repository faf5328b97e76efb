#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translation check on one-file trees with real lupdate: each case is a
# source file and the messages of its English .ts, and either passes or is
# reported with the one line expected.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-translations.py
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A class with texts through tr(), translate() and the core's marker.
menu='class Menu : public QObject {
    Q_OBJECT
    QString open() const { return tr("打开"); }
};
QString ok() { return QCoreApplication::translate("Box", "确 定"); }
const char* full = ZEPHYR_TEXT("Errors", "磁盘空间不足。");'
complete='Menu|打开|Open;Box|确 定|OK;Errors|磁盘空间不足。|The disk is full.'

# name | source of src/tray/Menu.cpp | .ts messages (context|source|translation[|type];...) | expected line or "pass"
cases=(
  "bare Chinese literal|const char* t = \"打开\";||src/tray/Menu.cpp:1: \"打开\" is shown untranslated"
  "texts through tr, translate and ZEPHYR_TEXT, complete .ts|$menu|$complete|pass"
  "marked literal|QFont f(QStringLiteral(\"宋体\"));  // not translated: font family||pass"
  "Chinese in comments, escaped quote, raw string|// \"打开\" /* \"关闭\" */
auto s = \"\\\"\";  // 打开 \"x\"
auto r = R\"(\")\";  // 播放 \"x\"||pass"
  "Latin text to a setter|void f(QWidget* w) { w->setToolTip(QStringLiteral(\"Play\")); }||src/tray/Menu.cpp:1: \"Play\" goes to setToolTip untranslated"
  "another class's setter of a named value|void f() { setText(\"vid\", \"auto\"); }||pass"
  "a source text the .ts lacks|$menu|Menu|打开|Open;Box|确 定|OK|ts/zephyr_en.ts: Errors: \"磁盘空间不足。\" is not in the .ts"
  "unfinished message|$menu|Menu|打开|Open|unfinished;Box|确 定|OK;Errors|磁盘空间不足。|Full.|ts/zephyr_en.ts: Menu: \"打开\" is unfinished in the repository's file"
  "empty translation|$menu|Menu|打开|;Box|确 定|OK;Errors|磁盘空间不足。|Full.|ts/zephyr_en.ts: Menu: \"打开\" is empty in the repository's file"
  "a message no source has|$menu|$complete;Menu|关闭|Close|ts/zephyr_en.ts: Menu: \"关闭\" is in the .ts but no longer in the sources"
  "no .ts at all|$menu|-|NOTS"
)

write_ts() {  # messages separated by ';', fields by '|'
  local -A contexts=()
  local m context source translation type
  IFS=';' read -ra list <<<"$1"
  for m in "${list[@]}"; do
    IFS='|' read -r context source translation type <<<"$m"
    contexts[$context]+="<message><source>$source</source><translation${type:+ type=\"$type\"}>$translation</translation></message>"
  done
  printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="en">\n'
  for context in "${!contexts[@]}"; do
    printf '<context><name>%s</name>%s</context>\n' "$context" "${contexts[$context]}"
  done
  printf '</TS>\n'
}

failed=0 n=0
for row in "${cases[@]}"; do
  name=${row%%|*}
  rest=${row#*|}
  expected=${rest##*|}
  rest=${rest%|*}
  # The source never holds '|'; everything after its first '|' is the .ts.
  source=${rest%%|*}
  messages=${rest#*|}
  [[ $rest == *"|"* ]] || messages=
  tree=$scratch/$((++n))
  mkdir -p "$tree/src/tray" "$tree/ts"
  printf '%s\n' "$source" >"$tree/src/tray/Menu.cpp"
  [[ $messages == - ]] || write_ts "$messages" >"$tree/ts/zephyr_en.ts"
  [[ $expected == NOTS ]] && expected="ts: no .ts file yet (expected zephyr_en.ts)"
  status=0
  out=$(cd "$tree" && python3 "$check" src ts 2>/dev/null) || status=$?
  findings=$(grep -v '^check-translations: ' <<<"$out" || true)
  if [[ $expected == pass ]]; then
    [[ $status -eq 0 && -z $findings ]] && continue
    echo "FAIL $name: refused"
  elif [[ $status -eq 1 && $findings == "$expected" ]]; then
    continue
  else
    echo "FAIL $name: expected (status 1) '$expected'"
  fi
  echo "  status $status, output:"
  sed 's/^/    /' <<<"$out"
  failed=1
done
((failed == 0)) && echo "check-translations fixture: ${#cases[@]} cases ok"
exit "$failed"
