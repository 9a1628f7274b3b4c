"""The keys of the windows beside the plan on a real X server, as a person
presses them: Alt with a letter types nothing into a field of 「長期収支」,
and the commands that open the windows (F1, Ctrl+I, Ctrl+L, Ctrl+J, Ctrl+K)
work from inside each window, 「計画の比較」 among them."""

import os

import pyatspi

from atspi_support import Program, keys, run, text_of, wait_for, walk

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
PLAN = os.path.join(ROOT, "examples", "worked-example.txt")


def active_window(program):
    """The program's window that is active: a frame or a dialog."""
    for node in walk(program.app, limit=1):
        if node.getState().contains(pyatspi.STATE_ACTIVE):
            return node
    return None


def wait_active(program, start):
    """Waits for the window whose title starts so to be the active one."""
    def found():
        window = active_window(program)
        return window if window is not None and window.name.startswith(start) else None
    return wait_for(found, f"the window {start} active")


def test_alt_with_a_letter_types_nothing_into_a_field():
    program = Program(PLAN)  # opened and calculated
    try:
        keys("ctrl+l")
        wait_active(program, "長期収支")
        wait_for(lambda: program.focused().name == "試算期間", "the caret in 試算期間")
        # Tab selects the field's figure: what comes next replaces it.
        keys("Tab")
        field = wait_for(lambda: program.focused() if program.focused().name == "空室率" else None,
                         "the caret in 空室率")
        keys("alt+f", "7")
        typed = wait_for(lambda: text_of(field) if text_of(field) in ("7", "f7") else None,
                         "the figure typed")
        assert typed == "7", typed
    finally:
        program.close()


def test_the_commands_work_from_inside_each_window():
    program = Program(PLAN)
    try:
        keys("ctrl+l")
        wait_active(program, "長期収支")
        keys("ctrl+i")
        wait_active(program, "投資指標")
        keys("ctrl+k")
        wait_active(program, "計画の比較")
        # The program's own window opens the plan's, the plan window last active.
        keys("ctrl+j")
        wait_active(program, "相続税の試算")
        keys("F1")
        wait_active(program, "使い方")
        keys("ctrl+l")
        wait_active(program, "長期収支")
    finally:
        program.close()


if __name__ == "__main__":
    run([test_alt_with_a_letter_types_nothing_into_a_field,
         test_the_commands_work_from_inside_each_window])
