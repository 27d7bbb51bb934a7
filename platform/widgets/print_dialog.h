#pragma once

class QPrinter;
class QString;
class QWidget;

// Qt's print dialog on a printer that holds a printer setting. It opens on
// the printer's own printer, or on "Print to File (PDF)" with its file, and
// its properties on the printer's paper; a paper the user does not confirm in
// the properties comes back as it was (Qt would put the printer's default
// paper in its place). With a set-up title the dialog bears that title and
// is confirmed with OK, as it prints nothing. True when confirmed.
bool Print_Dialog_Exec(QWidget* window, QPrinter& printer, const QString& setup_title);
