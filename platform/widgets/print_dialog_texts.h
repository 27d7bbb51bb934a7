#pragma once

#include <QTranslator>

// Japanese for the texts of Qt's print dialog that Qt's own Japanese
// translation lacks (they came with later Qt versions): the page ranges, the
// double-sided printing and the properties' advanced page. Installed after
// Qt's translation, so that it is asked first.
class PrintDialogTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source_text, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
