"""The round trip of every game table, checked by an independent CSV reader.

gen <schemas> <dir>: writes <dir>/<n>.csv for each table of the schema file
(lines "T number name exports", then "C index kind typeword sample").
check <schemas> <dir>: reads <dir>/<n>.out, the table's export of that file,
and compares every cell with the form the export must give.
"""
import csv
import struct
import sys

BIG = {'Exp_Hero', 'Exp_Pet'}


def tables(path):
    out = []
    for line in open(path, encoding='utf-8').read().split('\n'):
        if line.startswith('T '):
            _, number, name, exports = line.split(' ')
            out.append({'number': number, 'name': name, 'exports': exports == '1', 'cols': []})
        elif line.startswith('C '):
            _, index, kind, word, sample = (line.split(' ', 4) + [''])[:5]
            out[-1]['cols'].append((int(index), kind, word, sample))
    return out


def f32(v):
    return '%.7G' % struct.unpack('<f', struct.pack('<f', v))[0]


def cell(t, row, index, kind, sample):
    """(the cell written, the cell the export must hold)."""
    if index == 0:
        return str(row + 1), str(row + 1)
    n = index + 1
    if kind == 'Int32':
        v = 1000 + n if row == 0 else -n
        return str(v), str(v)
    if kind == 'UInt32':
        v = -n if row == 0 else 7 + n
        return str(v), str(v & 0xFFFFFFFF)
    if kind == 'Int64':
        v = 3000000000 + n if (row == 0 and index == 1 and t['name'] in BIG) else 70000 + n
        return str(v), str(v)
    if kind == 'Float':
        v = [n + 0.1, 1e7, 1e-5][row % 3] if row else n + 0.1
        text = repr(v) if row == 0 else ('1E+07' if row == 1 else '1E-05')
        return text, f32(v)
    if kind == 'Bool':
        return ('TRUE', 'True') if row == 0 else ('', 'False')
    if kind in ('Text', 'TextLines'):
        v = f'文本{n}-{row}' if kind == 'Text' else f'行{n}\\n{row}'
        return v, v
    if kind == 'FirstPiece':
        if not sample:
            return '', ''
        stored, member = sample.split('|')
        return (f'{stored}|说明', f'{stored}|{member}') if row == 0 else ('', '')
    if kind == 'Vector':
        return ('1|2.5|-3', '1|2.5|-3') if row == 0 else ('', '0|0|0')
    raise SystemExit(f'unknown kind {kind}')


def rows(t):
    width = max(c[0] for c in t['cols']) + 1
    written, expected = [], []
    for r in range(2):
        w, e = [''] * width, [''] * width
        for index, kind, _, sample in t['cols']:
            w[index], e[index] = cell(t, r, index, kind, sample)
        written.append(w)
        expected.append(e)
    return width, written, expected


def gen(schemas, folder):
    for t in tables(schemas):
        width, written, _ = rows(t)
        names, words = [f'c{i}' for i in range(width)], ['string'] * width
        for index, _, word, _ in t['cols']:
            words[index] = word
        lines = [','.join(names), ','.join(names), ','.join(words)] + [','.join(r) for r in written]
        open(f"{folder}/{t['number']}.csv", 'w', encoding='utf-8', newline='').write('\n'.join(lines))


def check(schemas, folder):
    count = 0
    for t in tables(schemas):
        width, _, expected = rows(t)
        raw = open(f"{folder}/{t['number']}.out", encoding='utf-8-sig', newline='').read()
        lines = raw.split('\n')
        if not t['exports'] and lines[-1] == '':
            lines.pop()  # the header lines alone end with a line end
        got = list(csv.reader(lines, quoting=csv.QUOTE_NONE))
        want = expected if t['exports'] else []
        assert len(got) == 3 + len(want), (t['name'], len(got))
        for r, (g, e) in enumerate(zip(got[3:], want)):
            assert g == e, (t['name'], r, [(i, a, b) for i, (a, b) in enumerate(zip(g, e)) if a != b])
        count += 1
    print(f'ok {count}')


if __name__ == '__main__':
    {'gen': gen, 'check': check}[sys.argv[1]](sys.argv[2], sys.argv[3])
