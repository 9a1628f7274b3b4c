"""The window 「投資指標」 as a screen reader reads it after a plan file is
opened and calculated: each figure by its caption, with its figure as its
text; the stress table as a table, a cell found by its row and column
headers; the keyboard moving cell by cell; Esc putting the window away."""

import os
import re

import pyatspi

from atspi_support import Program, find, keys, run, text_of, wait_for, walk

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
PLAN = os.path.join(ROOT, "examples", "worked-example.txt")

# The captions a reader hears, in the window's order.
CAPTIONS = [
    "表面利回り",
    "実質利回り（1〜3年目）",
    "実質利回り（4年目以降）",
    "返済比率",
    "返済余裕率（DSCR）",
    "損益分岐入居率",
    "自己資金",
]
OCCUPANCIES = ["入居率 100%", "入居率 90%", "入居率 80%", "入居率 70%"]
RATE_RISES = ["金利 +0%", "金利 +1%", "金利 +2%", "金利 +3%"]


def worked_example(name):
    """The string literals of one array of tests/support/worked_example.h,
    where the tests keep the worked example's figures."""
    with open(os.path.join(ROOT, "tests", "support", "worked_example.h"), encoding="utf-8") as f:
        source = f.read()
    body = re.search(name + r"\s*=\s*std::to_array<std::string_view>\(\s*\{(.*?)\}\)", source, re.S)
    return re.findall(r'"([^"]*)"', body.group(1))


INDICATORS = worked_example("kWorkedExampleIndicators")
STRESS = worked_example("kWorkedExampleStressTable")


def open_indicators():
    program = Program(PLAN)  # opened and calculated
    keys("ctrl+i")
    # Titled by the window's name and the plan's.
    window = wait_for(lambda: next((n for n in walk(program.app) if n.getRoleName() == "frame"
                                    and n.name.startswith("投資指標")), None),
                      "the window 投資指標")
    wait_for(lambda: any(text_of(n) == INDICATORS[0] for n in walk(window)), "the figures")
    return program, window


def figure(window, caption):
    """The one object named by the caption that has a figure as its text."""
    found = [n for n in walk(window) if n.name == caption and text_of(n)]
    assert len(found) == 1, f"{caption}: {len(found)} figures"
    return found[0]


def plain(text):
    return text and "<" not in text and "&" not in text


def test_each_figure_read_by_its_caption():
    program, window = open_indicators()
    try:
        for caption, expected in zip(CAPTIONS, INDICATORS, strict=True):
            node = figure(window, caption)
            assert text_of(node) == expected, (caption, text_of(node))
            assert plain(node.description), (caption, node.description)
        first = wait_for(program.focused, "the keyboard in the window")
        assert (first.name, text_of(first)) == (CAPTIONS[0], INDICATORS[0]), first.name
    finally:
        program.close()


def test_stress_cell_found_by_its_headers():
    program, window = open_indicators()
    try:
        node = find(window, "table")
        assert node is not None, "no table"
        assert plain(node.description), node.description
        heading = find(window, "label", node.name)
        assert heading is not None and plain(heading.description), "the table's heading"
        table = node.queryTable()
        assert (table.nRows, table.nColumns) == (len(OCCUPANCIES), len(RATE_RISES))
        rows = [table.getRowHeader(r).name for r in range(table.nRows)]
        columns = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        assert rows == OCCUPANCIES, rows
        assert columns == RATE_RISES, columns
        for r, occupancy in enumerate(OCCUPANCIES):
            for c, rise in enumerate(RATE_RISES):
                cell = table.getAccessibleAt(rows.index(occupancy), columns.index(rise))
                assert cell.getRoleName() == "table cell", cell.getRoleName()
                # How a reader finds a focused cell's place, and so its headers.
                index = cell.getIndexInParent()
                assert (table.getRowAtIndex(index), table.getColumnAtIndex(index)) == (r, c)
                assert text_of(cell) == STRESS[r * len(RATE_RISES) + c], (occupancy, rise)
                assert occupancy in cell.description and rise in cell.description
                assert plain(cell.description)
    finally:
        program.close()


def test_keyboard_moves_cell_by_cell_and_esc_closes():
    program, window = open_indicators()
    try:
        wait_for(lambda: text_of(program.focused() or window) == INDICATORS[0], "the first figure")
        keys(*["Tab"] * len(CAPTIONS))
        table = find(window, "table").queryTable()

        def focused_cell(row, column):
            expected = STRESS[row * len(RATE_RISES) + column]
            node = program.focused()
            return (node is not None and node.getRoleName() == "table cell"
                    and text_of(node) == expected
                    and table.getAccessibleAt(row, column).name == node.name)

        wait_for(lambda: focused_cell(0, 0), "the table's first cell")
        keys("Right")
        wait_for(lambda: focused_cell(0, 1), "the cell to the right")
        keys("Down")
        wait_for(lambda: focused_cell(1, 1), "the cell below")
        keys("Escape")
        wait_for(lambda: not window.getState().contains(pyatspi.STATE_SHOWING), "the window put away")
        wait_for(lambda: program.frame.getState().contains(pyatspi.STATE_ACTIVE),
                 "the main window active again")
    finally:
        program.close()


if __name__ == "__main__":
    run([
        test_each_figure_read_by_its_caption,
        test_stress_cell_found_by_its_headers,
        test_keyboard_moves_cell_by_cell_and_esc_closes,
    ])
