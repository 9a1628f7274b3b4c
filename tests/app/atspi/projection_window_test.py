"""The window 「長期収支」 as a screen reader reads it: the table of the years
as a table with its row and column headers and a cell found by them, an
assumption's field by its caption with its unit, the tax's method as a list
named by its caption, the chart by its name."""

import pyatspi

from atspi_support import Program, find, run, text_of, wait_for, walk


def open_window():
    program = Program()
    window = wait_for(lambda: next((n for n in walk(program.app) if n.getRoleName() == "frame"
                                    and n.name.startswith("長期収支")), None), "the window 長期収支")
    return program, window


def test_table_read_by_its_headers():
    program, window = open_window()
    try:
        node = wait_for(lambda: find(window, "table", "長期収支の表"), "the table")
        assert node.description, "the table's description"
        table = node.queryTable()
        assert (table.nRows, table.nColumns) == (35, 17), (table.nRows, table.nColumns)
        assert table.getRowHeader(0).name == "1年目", table.getRowHeader(0).name
        assert table.getRowHeader(29).name == "30年目"
        columns = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        assert columns[0] == "収入" and columns[-2:] == ["繰上返済", "金利"], columns
        cell = table.getAccessibleAt(29, columns.index("累計"))
        assert cell.getRoleName() == "table cell", cell.getRoleName()
        shown = cell.name or text_of(cell)
        # The worked example's cumulative by year 30 with the defaults, as the
        # reference figures it (tests/support/worked_example.h).
        assert shown == "7218.2", shown
    finally:
        program.close()


def test_field_named_by_its_caption_with_its_unit():
    program, window = open_window()
    try:
        field = wait_for(lambda: find(window, "text", "空室率"), "the field 空室率")
        assert field.description == "％", field.description
        assert text_of(field) == "5", text_of(field)
        focused = wait_for(program.focused, "the keyboard in the window")
        assert focused.name == "試算期間", focused.name
        chart = find(window, None, "長期収支のグラフ")
        assert chart is not None and "デッドクロス：23年目" in chart.description, "the chart"
    finally:
        program.close()


def labels_of(node):
    """The names of the objects that label node, as a reader finds them."""
    return [relation.getTarget(i).name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def test_the_tax_method_is_a_list_named_by_its_caption():
    program, window = open_window()
    try:
        # On this platform a list is named by its word chosen and labelled by
        # its caption.
        box = wait_for(lambda: next((n for n in walk(window) if n.getRoleName() == "combo box"
                                     and "税の計算" in labels_of(n)), None), "the list 税の計算")
        assert box.name == "累進", box.name
        assert box.getState().contains(pyatspi.STATE_FOCUSABLE), "focusable"
        words = {node.name for node in walk(box) if node.getRoleName() == "list item"}
        assert words == {"累進", "一定"}, words
    finally:
        program.close()


if __name__ == "__main__":
    run([test_table_read_by_its_headers, test_field_named_by_its_caption_with_its_unit,
         test_the_tax_method_is_a_list_named_by_its_caption])
