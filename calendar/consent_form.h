#pragma once

#include "core/records.h"

#include <QList>
#include <QString>

// The consent form ("同意書") printed for the owner and pet chosen in the
// main window, laid out by "animal_9.PRP".

inline const QString kConsentLayout = QStringLiteral("animal_9.PRP");
inline constexpr int kConsentPrintSetting = 2;  // "PR_DOUI.PRI", "同意書"
inline constexpr int kConsentFileLines = 29;

// The built-in consent text: 13 lines joined by CR LF, the last two empty,
// so it ends with "有効期限　５年" and two CR LF.
QString Consent_Builtin_Text();

// The consent text: when doui_path names a file, its first 29 lines (code
// page 932), each followed by CR LF ("" for an empty file); without a path,
// or when the file is missing or cannot be read, the built-in text.
QString Consent_Text(const QString& doui_path);

struct ConsentField {
    QString field;
    QString text;

    bool operator==(const ConsentField&) const = default;
};

// The 11 fields of the layout with their texts, in the order they are set:
// today ("yyyy.mm.dd"), the consent text, the clinic with "　殿", the owner
// (the postal code after "〒" as "000-0000" when it is seven digits, else as
// stored, as the certificates print it), the pet with its name in full-width
// characters and its birthday as "yyyy.mm.dd" ("" without one).
QList<ConsentField> Consent_Form_Fields(const OwnerRec& owner, const PetRec& pet, const QString& clinic,
                                        const QString& today, const QString& consent_text);
