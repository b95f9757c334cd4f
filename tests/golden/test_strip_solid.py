#!/usr/bin/env python3
"""The comparison's one allowance: a "solid" object of the answer, of a set's task or of its
answer is cut out of the JSON's bytes, and nothing else is touched."""

import unittest

from golden import strip_solid

SOLID = '{"kind": "cube", "label": "ABCDEFGH", "frame": {"kind": "cartesian"}}'

CASES = {
    "first of the answer": (f'{{"solid": {SOLID}, "cube": 4, "unit": null}}',
                            '{"cube": 4, "unit": null}'),
    "between two members": (f'{{"cube": 4, "solid": {SOLID}, "unit": null}}',
                            '{"cube": 4, "unit": null}'),
    "last of the answer": (f'{{"cube": 4, "unit": null, "solid": {SOLID}}}\n',
                           '{"cube": 4, "unit": null}\n'),
    "alone": (f'{{"solid": {SOLID}}}', '{}'),
    "laid out on lines": (f'{{\n  "cube": 4,\n  "solid": {SOLID},\n  "unit": null\n}}',
                          '{\n  "cube": 4,\n  "unit": null\n}'),
    "of a set's task and its answer": (
        f'{{"seed": 7, "groups": [{{"name": "A", "tasks": [{{"n": 1, "solid": {SOLID}, '
        f'"answer": {{"cube": 4, "solid": {SOLID}}}}}, {{"n": 2, "answer": {{"solid": {SOLID}, '
        f'"cube": 4}}}}]}}]}}',
        '{"seed": 7, "groups": [{"name": "A", "tasks": [{"n": 1, "answer": {"cube": 4}}, '
        '{"n": 2, "answer": {"cube": 4}}]}]}'),
    "deeper in the answer, kept": ('{"section": {"solid": {}, "kind": "none"}}',
                                   '{"section": {"solid": {}, "kind": "none"}}'),
    "in a string, kept": ('{"text": "\\"solid\\": {}", "n": "solid"}',
                          '{"text": "\\"solid\\": {}", "n": "solid"}'),
    "no JSON, kept": ('plandor-rez: Neznáma voľba „--solid“.\n',
                      'plandor-rez: Neznáma voľba „--solid“.\n'),
}


class StripSolidTest(unittest.TestCase):
    def test_cases(self):
        for name, (given, expected) in CASES.items():
            with self.subTest(name):
                self.assertEqual(strip_solid(given), expected)


if __name__ == "__main__":
    unittest.main()
