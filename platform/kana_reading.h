#pragma once

#include <QString>
#include <memory>

// Readings of Japanese text in full-width katakana, from MeCab and its
// dictionary. Words the dictionary does not know keep their own characters,
// with hiragana and half-width katakana turned into full-width katakana;
// blanks stay where they are, each as the full-width blank.
class KanaReader {
public:
    // Arguments as MeCab takes them; empty: the system's mecabrc.
    explicit KanaReader(const QString& mecab_arguments = QString());
    ~KanaReader();
    KanaReader(const KanaReader&) = delete;
    KanaReader& operator=(const KanaReader&) = delete;

    // False when MeCab or its dictionary cannot be loaded.
    bool available() const;
    // The reading; empty when the reader is not available.
    QString reading(const QString& text) const;

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

// The reading through the program's one reader, loaded on first use.
QString Kana_Reading(const QString& text);

// Hiragana and half-width katakana as full-width katakana; the rest unchanged.
QString To_Full_Width_Katakana(const QString& text);
