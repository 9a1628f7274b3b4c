"""The window 「計画の比較」 as a screen reader reads it, opened by the keys
from the second of two plan windows, each with a plan file of its own: the
table as a table with its name, the plans' titles as its column headers and
each row's block and caption as its row header; a cell's figure as its name
and, where it differs from the first column, its description saying so with
the difference; a stale plan's cells the dash with why, its figures back
once it is calculated again; every cell reached by the arrow keys; the
buttons by their names; Esc and Ctrl+W putting the window away and giving
the keyboard back to the plan window it came from, the caret where it was;
and, put away, no word of where its keyboard is while the plans it follows
are typed in."""

import os

import pyatspi

from atspi_support import FocusEvents, Program, find, keys, run, text_of, wait_for, walk

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
FIRST = os.path.join(ROOT, "examples", "ten-units.aplan")
SECOND = os.path.join(ROOT, "examples", "higher-rate.aplan")
TITLES = ["10戸案", "金利上昇案"]  # the files' 物件名
TITLE = "計画の比較"
# Buttons above the table, named by their captions with their access keys.
BUTTONS = ["ファイルを追加(A)…", "列を削除(D)", "左へ移動(L)", "右へ移動(R)", "表をコピー(C)",
           "印刷(P)…", "PDFに保存(F)…", "Excel形式で保存(E)…"]
INCOME_ROW = "主な結果：収入合計② 年間収入"
UNITS_ROW = "入力：世帯数"
INPUTS_CHANGED = "入力が変更されています"


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def active(node):
    return node.getState().contains(pyatspi.STATE_ACTIVE)


def frame_named(program, start):
    """The window of the program whose title starts so, while it is shown."""
    return next((n for n in walk(program.app, limit=1)
                 if n.getRoleName() == "frame" and n.name.startswith(start) and showing(n)), None)


def plan_window(program, title):
    return frame_named(program, title + " (")


def open_two_plans():
    """The program with the first file, and the second opened by 開く… in a
    window of its own, which has the keyboard in 建築費."""
    program = Program(FIRST)
    first = wait_for(lambda: plan_window(program, TITLES[0]), "the first plan's window")
    keys("ctrl+o")
    dialog = wait_for(lambda: next((n for n in walk(program.app, limit=1)
                                    if n.getRoleName() in ("dialog", "file chooser")
                                    and showing(n)), None), "the dialog 開く")

    def file_name_field():
        node = program.focused()
        inside = node is not None and node.getRoleName() == "text"
        parent = node
        while inside and parent is not None and parent != dialog:
            parent = parent.parent
        return node if inside and parent == dialog else None

    field = wait_for(file_name_field, "the caret in the dialog's file name")
    # The name put in whole, as a paste would: typed a key at a time, the
    # dialog's completion list could come up under the Return and take it.
    field.queryEditableText().setTextContents(SECOND)
    wait_for(lambda: text_of(field) == SECOND, "the file's name in the dialog")
    keys("Return")
    second = wait_for(lambda: plan_window(program, TITLES[1]), "the second plan's window")
    wait_for(lambda: active(second) and program.focused().name == "建築費",
             "the caret in the second window's 建築費")
    return program, first, second


def open_comparison(program):
    keys("ctrl+k")
    window = wait_for(lambda: frame_named(program, TITLE), "the window 計画の比較")
    wait_for(lambda: active(window), "the comparison active")
    return window


def table_of(window):
    node = wait_for(lambda: find(window, "table", "計画の比較の表"), "the table by its name")
    return node, node.queryTable()


def row_of(table, header):
    rows = [table.getRowHeader(r).name for r in range(table.nRows)]
    assert header in rows, (header, rows)
    return rows.index(header)


def caret_back_in(program, window, field, offset):
    """The plan window active again, its field focused with the caret where it was."""
    def back():
        node = program.focused()
        return (active(window) and node is not None and node.name == field
                and node.queryText().caretOffset == offset)
    wait_for(back, f"the caret back in {field} at {offset}")


def test_the_table_is_read_with_its_headers_and_its_marks():
    program, _, _ = open_two_plans()
    try:
        window = open_comparison(program)
        assert window.name == TITLE, window.name
        node, table = table_of(window)
        assert node.description.startswith("計画を列見出し"), node.description
        columns = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        assert columns == TITLES, columns
        rows = [table.getRowHeader(r).name for r in range(table.nRows)]
        assert rows[0] == "入力：建築費", rows
        # Every block, each row under its block.
        blocks = {row.split("：", 1)[0] for row in rows}
        assert blocks == {"入力", "主な結果", "投資指標", "金利上昇・空室", "長期収支", "前提",
                          "相続税"}, blocks
        assert "投資指標：表面利回り" in rows and "長期収支：デッドクロス" in rows, rows

        # (row, first's figure, second's figure, second's difference); a
        # cell the same as the first's says nothing more.
        for header, reference, other, difference in [
                (UNITS_ROW, "10", "8", "-2"),
                (INCOME_ROW, "900", "720", "-180"),
                ("投資指標：表面利回り", "12.59%", "12.41%", "-0.18pt"),
                ("入力：家賃", "6", "6", None),
                ("長期収支：デッドクロス", "23", "23", None),
                ("相続税：配偶者", "あり", "あり", None)]:
            row = row_of(table, header)
            first, second = table.getAccessibleAt(row, 0), table.getAccessibleAt(row, 1)
            assert first.getRoleName() == "table cell", first.getRoleName()
            assert (first.name, first.description) == (reference, ""), (header, first.name)
            assert second.name == other, (header, second.name)
            if difference is None:
                assert second.description == "", (header, second.description)
            else:
                assert "1列目と異なります" in second.description, (header, second.description)
                assert difference in second.description, (header, second.description)
            # How a reader finds a cell's place, and so its headers.
            index = second.getIndexInParent()
            assert (table.getRowAtIndex(index), table.getColumnAtIndex(index)) == (row, 1)

        # Every button named; these first, in their order.
        buttons = [n.name for n in walk(window) if n.getRoleName() == "push button"]
        assert all(buttons) and buttons[:len(BUTTONS)] == BUTTONS, buttons
        chart = find(window, None, "累計の比較グラフ")
        assert chart is not None and chart.description, "the chart by its name"
    finally:
        program.close()


def test_every_cell_is_reached_by_the_arrow_keys():
    program, _, _ = open_two_plans()
    heard = FocusEvents()
    try:
        window = open_comparison(program)
        _, table = table_of(window)

        def on(row, column):
            node = heard.last
            cell = table.getAccessibleAt(row, column)
            return (node is not None and node.getRoleName() == "table cell"
                    and node.getIndexInParent() == cell.getIndexInParent()
                    and node.name == cell.name and node.name)

        # The window opens with the keyboard in the table, on its first
        # cell, and a reader says so.
        wait_for(lambda: on(0, 0), "the table's first cell")
        # Down the first column, across, and up the second: each cell in turn.
        for row in range(1, table.nRows):
            keys("Down")
            wait_for(lambda: on(row, 0), f"the cell of row {row}, column 0")
        keys("Right")
        wait_for(lambda: on(table.nRows - 1, 1), "the last row's second cell")
        for row in reversed(range(table.nRows - 1)):
            keys("Up")
            wait_for(lambda: on(row, 1), f"the cell of row {row}, column 1")
        keys("ctrl+End")
        wait_for(lambda: on(table.nRows - 1, table.nColumns - 1), "the last cell")
        keys("ctrl+Home")
        wait_for(lambda: on(0, 0), "the first cell again")
    finally:
        program.close()


def test_a_stale_plan_reads_the_dash_and_why_and_the_keys_close_the_window():
    program, _, second = open_two_plans()
    try:
        # A figure typed at the end of 建築費, the caret moved back into it.
        keys("End", "9", "Left", "Left")
        caret_back_in(program, second, "建築費", 3)
        window = open_comparison(program)
        keys("Escape")
        wait_for(lambda: not showing(window), "the comparison put away by Esc")
        caret_back_in(program, second, "建築費", 3)

        # The second plan changed since its calculation: its figures are
        # the dash, each with why; its inputs as typed.
        window = open_comparison(program)
        _, table = table_of(window)
        cost = table.getAccessibleAt(row_of(table, "入力：建築費"), 1)
        assert cost.name == "50009", cost.name
        for header in [INCOME_ROW, "投資指標：表面利回り", "長期収支：デッドクロス"]:
            cell = table.getAccessibleAt(row_of(table, header), 1)
            assert cell.name == "—", (header, cell.name)
            assert INPUTS_CHANGED in cell.description, (header, cell.description)
        first = table.getAccessibleAt(row_of(table, INCOME_ROW), 0)
        assert (first.name, first.description) == ("900", ""), first.name
        keys("ctrl+w")
        wait_for(lambda: not showing(window), "the comparison put away by Ctrl+W")
        caret_back_in(program, second, "建築費", 3)

        # Calculated again (from 建築費 back to 「計算」): the column follows.
        keys("shift+Tab")
        wait_for(lambda: program.focused().name == "計算", "the caret on 計算")
        keys("space")
        window = open_comparison(program)
        _, table = table_of(window)
        income = table.getAccessibleAt(row_of(table, INCOME_ROW), 1)
        assert income.name == "720", income.name
        assert "-180" in income.description, income.description
    finally:
        program.close()


class EventsOfWindow:
    """What a reader would be told of a window: where its keyboard is (focus,
    selection, the object within a table that is active) and a name that
    changes, as a notification's does."""

    def __init__(self, title):
        self.title = title
        self.heard = []
        pyatspi.Registry.registerEventListener(
            self._hear, "object:state-changed:focused", "object:selection-changed",
            "object:active-descendant-changed", "object:property-change:accessible-name")

    def _hear(self, event):
        try:
            node = event.source
            while node is not None and node.getRoleName() != "frame":
                node = node.parent
            if node is not None and node.name.startswith(self.title):
                self.heard.append((event.type, event.source.getRoleName(), event.source.name))
        except Exception:  # an object gone since
            pass


def test_a_hidden_comparison_says_nothing():
    program, _, second = open_two_plans()
    try:
        window = open_comparison(program)
        keys("Escape")
        wait_for(lambda: not showing(window), "the comparison put away by Esc")
        caret_back_in(program, second, "建築費", 4)
        heard = EventsOfWindow(TITLE)
        # Each keystroke recalculates the plan, which the hidden comparison
        # follows; then 「計算」, whose focus comes after all of it.
        keys("End", "9", "BackSpace", "8", "shift+Tab")
        wait_for(lambda: program.focused().name == "計算", "the caret on 計算")
        keys("space")
        keys("Tab")
        wait_for(lambda: program.focused().name == "建築費", "the caret back in 建築費")
        # Five new windows: the seventh plan finds no column, which the
        # status line says.
        for count in range(3, 8):
            keys("ctrl+shift+n")
            wait_for(lambda: len([n for n in walk(program.app, limit=1)
                                  if n.getRoleName() == "frame" and showing(n)]) == count,
                     f"plan window {count}")
            wait_for(lambda: program.focused() is not None
                     and program.focused().name == "建築費", "the caret in the new window")
        assert heard.heard == [], heard.heard
        # Shown again, it is read as it stands.
        window = open_comparison(program)
        _, table = table_of(window)
        cost = table.getAccessibleAt(row_of(table, "入力：建築費"), 1)
        assert cost.name == "50008", cost.name
        status = find(window, "notification")
        assert status is not None and "6件まで" in status.name, status and status.name
    finally:
        program.close()


if __name__ == "__main__":
    run([
        test_the_table_is_read_with_its_headers_and_its_marks,
        test_every_cell_is_reached_by_the_arrow_keys,
        test_a_stale_plan_reads_the_dash_and_why_and_the_keys_close_the_window,
        test_a_hidden_comparison_says_nothing,
    ])
