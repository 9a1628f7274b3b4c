"""The plan sheet as a screen reader reads it: the inputs by what they are,
the results reached by F6 and the arrows, named by their captions, and the
outcome of 「計算」 announced; 「見やすい配色」 a check item, heard off and on."""

import os

import pyatspi

from atspi_support import (Announcements, FocusEvents, Program, find, keys, run, text_of,
                           wait_for)

EXAMPLE = os.path.join(os.path.dirname(__file__), "../../../examples/worked-example.txt")


def inputs_are_named_by_what_they_are():
    program = Program()
    try:
        for name, unit, block in [("建築費", "単位：万円", "基本データ"),
                                  ("土地 坪数", "単位：坪", "固定資産税 土地（時価）"),
                                  ("管理費率", "単位：％", "管理費（修繕費）")]:
            field = find(program.frame, "text", name)
            assert field is not None, name
            assert field.description == unit, (name, field.description)
            # Within its block, which a reader announces as a group.
            assert (field.parent.getRoleName(), field.parent.name) == ("panel", block), name
        assert program.focused().name == "建築費"
    finally:
        program.close()


def results_are_reached_by_f6_and_read_by_caption():
    heard = Announcements()
    program = Program(EXAMPLE)
    try:
        # Opened before a reader could hear it: the status bar says it still.
        wait_for(lambda: find(program.frame, "notification").name ==
                 "計算しました。年間収支合計 480.、30年目 年間収入金合計 12174.",
                 "the outcome in the status bar")
        keys("F6")
        first = wait_for(lambda: program.focused() if program.focused().name != "建築費" else None,
                         "the caret on a result")
        assert first.getRoleName() == "label", first.getRoleName()
        assert (first.name, text_of(first)) == ("家賃収入 月額収入", "48"), first.name
        keys("Right")
        wait_for(lambda: program.focused().name == "家賃収入 年間収入", "the next result")
        assert text_of(program.focused()) == "576"
        keys("End")
        wait_for(lambda: program.focused().name == "30年目 年間収入金合計", "the last result")
        assert text_of(program.focused()) == "12174."
        keys("Up")
        wait_for(lambda: program.focused().name == "20年目 年間収入金合計", "the result above")
        keys("F6")
        wait_for(lambda: program.focused().name == "建築費", "the caret back in the input")

        # A change greys the results, and a result says so.
        keys("End", "1")
        keys("F6")
        stale = wait_for(lambda: program.focused() if program.focused().getRoleName() == "label"
                         else None, "the caret on a result")
        assert stale.description.startswith("入力が変更された"), stale.description
        keys("Escape", "shift+Tab")
        wait_for(lambda: program.focused().name == "計算", "the caret on the button")
        heard.heard.clear()  # what opening the plan announced is past
        keys("space")
        heard.wait_for("計算しました。年間収支合計 480.")
    finally:
        program.close()


def a_failure_is_announced():
    heard = Announcements()
    program = Program()
    try:
        keys("5", "0", "0", "0", "Tab")
        keys("shift+Tab", "shift+Tab")
        wait_for(lambda: program.focused().name == "計算", "the caret on the button")
        keys("space")
        heard.wait_for("計算できませんでした。")
    finally:
        program.close()


def readable_colours_is_heard_as_a_check_item_off_and_on():
    program = Program()
    heard = FocusEvents()
    try:
        def item():
            node = heard.last
            return node if node is not None and node.name == "見やすい配色(C)" else None

        for checked in [False, True]:
            # F10 opens 「ファイル」, two to the right is 「表示」, and up from
            # its first command is its last.
            keys("F10")
            wait_for(lambda: find(program.app, "menu item", "新規(N)"), "the menu ファイル open")
            keys("Right", "Right")
            wait_for(lambda: find(program.app, "check box", "見やすい配色(C)"),
                     "the menu 表示 open")
            keys("Up")
            node = wait_for(item, "the caret on 見やすい配色")
            assert node.getRoleName() == "check box", node.getRoleName()
            assert node.getState().contains(pyatspi.STATE_CHECKED) == checked, checked
            # Chosen, and chosen again: off once more, as the next test starts.
            keys("Return")
            wait_for(lambda: program.focused().name == "建築費", "the caret back in 建築費")
    finally:
        program.close()


run([inputs_are_named_by_what_they_are, readable_colours_is_heard_as_a_check_item_off_and_on,
     results_are_reached_by_f6_and_read_by_caption, a_failure_is_announced])
