#pragma once

#include <QString>
#include <QVariant>

// Rule bits of an input box check (Input_Check); the low four bits are the
// maximum length, read only with kRuleMaxLength.
inline constexpr int kRuleCp932 = 0x200;      // every character has a code page 932 form (Cp932_Map applied)
inline constexpr int kRuleKatakana = 0x100;   // katakana and the full-width blank only
inline constexpr int kRuleRequired = 0x80;    // not empty
inline constexpr int kRuleMaxLength = 0x40;   // at most (rules & kRuleLengthMask) characters
inline constexpr int kRuleNumeric = 0x20;     // empty or an amount (Amount_Value): "1,500"
inline constexpr int kRuleDate = 0x10;        // empty or yyyymmdd / yyyy?mm?dd
inline constexpr int kRuleLengthMask = 0xF;

// How many times the text breaks the rules: every rule is checked, and each
// character outside the katakana set counts once. 0 means it passes.
int Input_Rule_Breaks(const QString& text, int rules);

// A stored flag (a check box, owner_dm): true when it reads as the number 1
// ("1", " 1", "1.0"); "", "0" and words are off.
bool Flag_Is_Set(const QString& stored);

// "" for a null value, else the value as text.
QString Null_To_Str(const QVariant& value);

// The text without the first occurrence of part; "" when the text is not
// longer than the part.
QString Str_Remove(const QString& text, const QString& part);

// The full-width form of every narrow character: half-width katakana joined
// into full-width katakana ("ｶﾞ" one "ガ", a mark alone "゛"), letters,
// digits and signs their full-width forms, a blank "　". Hiragana, kanji and
// full-width characters stay.
QString Narrow_To_Wide(const QString& text);

// A 7-character number as "123-4567"; any other text unchanged.
QString Post_Format(const QString& post);

// "~~" to CR LF when the text holds "~~", else CR LF to "~~".
QString CrLf_Convert(const QString& text);
// Every line break (CR LF, LF or CR) as CR LF, the form stored texts keep.
QString CrLf_Line_Breaks(const QString& text);

// Twips to millimetres (567 twips = 1 cm).
float Twip_To_Milli(double value);
