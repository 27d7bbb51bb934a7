#pragma once

#include <QByteArray>
#include <QString>

// A national postal-code list of about the given number of lines, in code
// page 932 with CR LF, shaped like the published "KEN_ALL.csv": every
// prefecture, codes in ascending order, some codes on two lines and some town
// names continued over three.
QByteArray Ken_All_Generate(int lines);

// A code the generated list holds, for the n-th look-up.
QString Ken_All_Generated_Code(int n);
