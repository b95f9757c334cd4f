#!/usr/bin/env python3
"""Writes the one-file page: the template with its styles, the WebAssembly core (already a
single JavaScript file with the wasm inside) and the page's script inlined, so that the page
asks for nothing when it opens. The wasm leaves the core's script and travels gzip'ed in an
element of its own, which the page unpacks with the browser's DecompressionStream: a third of
the bytes of emscripten's plain base64."""
import argparse
import base64
import gzip
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The page's scripts in the order they run: the rules that touch no element first, each a file
# its tests under node load alone, then the page that uses them.
SCRIPTS = ['address.js', 'limits.js', 'plandor.js']


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def script(text):
    # "</script" inside the code would end the element early
    return '<script>\n' + text.replace('</script', '<\\/script') + '\n</script>'


# emscripten's one-file core keeps its module in this string; with the module handed over as
# Module.wasmBinary the string is never read.
WASM = re.compile(r'wasmBinaryFile="data:application/octet-stream;base64,([A-Za-z0-9+/=]*)"')


def pack_core(core):
    """The core's script without its module, and the module gzip'ed in base64."""
    found = WASM.findall(core)
    if len(found) != 1 or not found[0]:
        sys.exit('bundle.py: jadro musí niesť svoj modul WebAssembly práve raz (-sSINGLE_FILE)')
    wasm = base64.b64decode(found[0])
    # mtime 0: the same core gives the same page
    packed = base64.b64encode(gzip.compress(wasm, compresslevel=9, mtime=0)).decode('ascii')
    return WASM.sub('wasmBinaryFile="data:application/octet-stream;base64,"', core), packed


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--core', required=True, help='plandor-core.js from emscripten')
    parser.add_argument('--out', required=True, help='the page to write')
    args = parser.parse_args()
    if not os.path.isfile(args.core):
        sys.exit('bundle.py: jadro %s chýba; najprv ho zostavte (scripts/web).' % args.core)
    page = read(os.path.join(HERE, 'plandor.html'))
    core, wasm = pack_core(read(args.core))
    parts = {
        '<!-- style -->': '<style>\n' + read(os.path.join(HERE, 'plandor.css')) + '</style>',
        # a type the browser does not run: the page reads the element's text
        '<!-- core -->': '<script type="application/gzip" id="core-wasm">' + wasm +
                         '</script>\n' + script(core),
        '<!-- script -->': '\n'.join(script(read(os.path.join(HERE, name)))
                                      for name in SCRIPTS),
    }
    for mark, text in parts.items():
        if page.count(mark) != 1:
            sys.exit('bundle.py: the template must hold %s exactly once' % mark)
        page = page.replace(mark, text)
    # written whole or not at all
    tmp = args.out + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write(page)
    os.replace(tmp, args.out)
    print('%s: %d bajtov' % (args.out, os.path.getsize(args.out)))


if __name__ == '__main__':
    main()
