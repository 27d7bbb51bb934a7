#pragma once

class QDialog;

// Keeps a window that holds typed work from closing on Esc, the dialog's own
// cancel key: it closes by its close box and its buttons only. An Esc that a
// control inside takes for itself (an in-place editor dropping its edit)
// still reaches that control.
void Escape_Close_Off(QDialog* window);
