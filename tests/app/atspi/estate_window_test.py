"""The window 「相続税の試算」 as a screen reader reads it: the table of the
years as a table with its row and column headers and a cell found by them,
an input's field by its caption with its unit, a figure by its caption, the
chart by its name, a choice of yes or no as a check box that Space toggles."""

import pyatspi

from atspi_support import Program, find, keys, run, text_of, wait_for, walk


def open_window():
    program = Program("estate")
    window = wait_for(lambda: next((n for n in walk(program.app) if n.getRoleName() == "frame"
                                    and n.name.startswith("相続税の試算")), None),
                      "the window 相続税の試算")
    return program, window


def test_table_read_by_its_headers():
    program, window = open_window()
    try:
        node = wait_for(lambda: find(window, "table", "相続税の試算の表"), "the table")
        assert node.description, "the table's description"
        table = node.queryTable()
        assert (table.nRows, table.nColumns) == (8, 10), (table.nRows, table.nColumns)
        assert table.getRowHeader(0).name == "完成時", table.getRowHeader(0).name
        assert table.getRowHeader(2).name == "10年目", table.getRowHeader(2).name
        columns = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        assert columns[0] == "現預金" and columns[-1] == "納める相続税の差", columns
        cell = table.getAccessibleAt(2, columns.index("差額"))
        assert cell.getRoleName() == "table cell", cell.getRoleName()
        shown = cell.name or text_of(cell)
        # Year 10 with the projection's defaults, as the reference figures it.
        assert shown == "-85.5", shown
        # A negative difference is heard with why.
        assert "現預金" in cell.description, cell.description
    finally:
        program.close()


def test_field_and_figure_named_by_their_captions():
    program, window = open_window()
    try:
        field = wait_for(lambda: find(window, "text", "その他の財産（万円）"),
                         "the field その他の財産")
        assert field.description == "万円", field.description
        assert text_of(field) == "20000", text_of(field)
        children = find(window, "text", "子の数")
        assert children is not None and text_of(children) == "2", "the field 子の数"
        focused = wait_for(program.focused, "the keyboard in the window")
        assert focused.name == "その他の財産（万円）", focused.name
        # The figure box, not its caption beside it nor the table's header.
        figure = wait_for(lambda: next((n for n in walk(window)
                                        if n.name == "土地の評価額（貸家建付地）" and text_of(n)),
                                       None), "the figure 土地の評価額（貸家建付地）")
        assert text_of(figure) == "1968.0", text_of(figure)
        chart = find(window, None, "相続税の総額のグラフ")
        assert chart is not None and "35年目" in chart.description, "the chart"
    finally:
        program.close()


def figure(window, caption):
    """The figure box of that caption, not its caption beside it nor a header."""
    return next((n for n in walk(window) if n.name == caption and text_of(n)), None)


def test_yes_no_input_is_a_check_box_space_toggles():
    program, window = open_window()
    try:
        box = wait_for(lambda: find(window, "check box", "配偶者がいる"), "the check box 配偶者がいる")
        assert box.getState().contains(pyatspi.STATE_CHECKED), "checked for Spouse=1"
        relief = find(window, "check box", "小規模宅地等の特例（貸付事業用）を適用する")
        assert relief is not None, "the check box of the relief"
        assert not relief.getState().contains(pyatspi.STATE_CHECKED), "unchecked for 0"
        tax = wait_for(lambda: figure(window, "相続税の総額（建てない場合）"), "the tax without")
        before = text_of(tax)
        wait_for(lambda: program.focused() is not None
                 and program.focused().name == "その他の財産（万円）", "the first field focused")
        keys("Tab")
        wait_for(lambda: program.focused() is not None
                 and program.focused().name == "配偶者がいる", "the check box focused")
        keys("space")
        wait_for(lambda: not box.getState().contains(pyatspi.STATE_CHECKED), "unchecked by Space")
        wait_for(lambda: text_of(tax) != before, "the estimate without the spouse")
        keys("space")
        wait_for(lambda: box.getState().contains(pyatspi.STATE_CHECKED), "checked again by Space")
        wait_for(lambda: text_of(tax) == before, "the estimate with the spouse again")
    finally:
        program.close()


if __name__ == "__main__":
    run([test_table_read_by_its_headers, test_field_and_figure_named_by_their_captions,
         test_yes_no_input_is_a_check_box_space_toggles])
